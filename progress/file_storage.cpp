/*
 * Keeps one text in a file: save() writes it at once, or puts it in a one-place slot that
 * run_writer() empties on its own thread. flush() waits until slot and writer are both idle and
 * returns the latest result. mutex_ guards the slot, the two flags and last_error_, and is not
 * held during disk work.
 */
#include "progress/file_storage.h"

#include "platform/content_file.h"
#include "platform/file_output.h"

namespace ge {

namespace fs = std::filesystem;

FileStorage::FileStorage(fs::path folder, bool background)
    : folder_(std::move(folder)), file_(folder_ / kFileName), background_(background) {
#ifdef __EMSCRIPTEN__
    background_ = false;  // no threads in the page; it stores through its own service
#endif
    if (background_) writer_ = std::thread([this] { run_writer(); });
}

FileStorage::~FileStorage() {
    flush();
    if (writer_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        writer_.join();
    }
}

bool FileStorage::load(std::string& text, std::string& error) {
    text.clear();
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file_, ec))) return true;  // nothing stored yet
    FileError file_error;
    if (read_text_file(file_, text, file_error)) {
        // True with an empty text already means nothing is stored, so an empty file has to be an
        // error.
        if (!text.empty()) return true;
        file_error.message = "is empty";
    }
    error = file_.string() + ": " + file_error.message;
    return false;
}

std::string FileStorage::set_aside() {
    fs::path bad = file_;
    bad += ".bad";
    std::error_code ec;
    // Only one set-aside file is kept; an earlier progress.json.bad is removed to make room for
    // the rename.
    fs::remove_all(bad, ec);
    fs::rename(file_, bad, ec);
    if (ec) return "it could not be set aside as " + bad.string() + " (" + ec.message() + ")";
    return "it is kept as " + bad.string();
}

void FileStorage::write(const std::string& text) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    std::string error = write_file_replacing(file_, text);
    std::lock_guard lock(mutex_);
    last_error_ = error;
}

void FileStorage::save(std::string text) {
    if (!background_) {
        write(text);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // If B and then C arrive while A is being written, C replaces B and B never reaches the
        // disk.
        waiting_ = std::move(text);
    }
    wake_.notify_one();
}

void FileStorage::run_writer() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || waiting_; });
        // A stop request with a text still waiting does not end the loop; that text is written
        // first.
        if (!waiting_) return;
        std::string text = std::move(*waiting_);
        waiting_.reset();
        // Set under the same lock that empties the slot, so flush() cannot see both idle before
        // the write is done.
        writing_ = true;
        lock.unlock();
        write(text);
        lock.lock();
        writing_ = false;
        idle_.notify_all();
    }
}

std::string FileStorage::flush() {
    std::unique_lock lock(mutex_);
    if (background_) idle_.wait(lock, [this] { return !waiting_ && !writing_; });
    return last_error_;
}

}  // namespace ge
