#pragma once
// The store as a file in a folder of the player's (progress.json). Every save replaces the file
// through a flushed temporary beside it; on the desktop the writing happens on a thread of its
// own, so a slow disk never holds up a frame. Games sharing the folder take turns (a lock on the
// folder while one writes), and one that finds the file written by another merges with it.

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
    // Removes what killed saves left behind first.
    bool load(std::string& text, std::string& error) override;
    std::string problem() override;
    void save(std::string text, Merge merge) override;
    // As "progress.json.bad", or "progress.json.bad-2", "-3"... where that is taken.
    std::string set_aside() override;
    std::string flush() override;

  private:
    // Holds the file as this game last read or wrote it open, so its inode stays its own: a file
    // of another inode in its place was written by another game.
    void hold_file();
    bool written_by_another() const;
    void write(std::string text, const Merge& merge);
    void run_writer();

    std::filesystem::path folder_;
    std::filesystem::path file_;
    bool background_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    struct Waiting {
        std::string text;
        Merge merge;
    };
    std::optional<Waiting> waiting_;  // the newest text not yet written
    bool writing_ = false;
    bool stopping_ = false;
    std::string last_error_;
    int held_ = -1;         // used by whichever thread writes
    bool merging_ = false;  // another game has written to the file
    std::thread writer_;
};

}  // namespace ge
