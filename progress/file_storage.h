#pragma once
// The store as a file in a folder of the player's (progress.json). Every save replaces the file
// through a flushed temporary beside it; on the desktop the writing happens on a thread of its
// own, so a slow disk never holds up a frame.

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/services.h"

namespace ge {

class FileStorage : public StorageService {
  public:
    static constexpr const char* kFileName = "progress.json";

    // `background`: saves are written by a thread of their own, the newest text winning.
    FileStorage(std::filesystem::path folder, bool background);
    ~FileStorage() override;  // writes what is still waiting

    std::string where() const override { return file_.string(); }
    bool load(std::string& text, std::string& error) override;
    void save(std::string text) override;
    std::string set_aside() override;
    std::string flush() override;

  private:
    void write(const std::string& text);
    void run_writer();

    std::filesystem::path folder_;
    std::filesystem::path file_;
    bool background_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<std::string> waiting_;  // the newest text not yet written
    bool writing_ = false;
    bool stopping_ = false;
    std::string last_error_;
    std::thread writer_;
};

}  // namespace ge
