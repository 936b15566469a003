// The rule for where Options.ini and the backups go, on every system: beside the program only where the user put
// it there and a file can be created there; a system's install is not even tried with the trial's file.
#include <gtest/gtest.h>

#include <ostream>

#include "files/program_files.h"

// For the failure messages.
static void PrintTo(const ProgramFilePlaces& places, std::ostream* out) {
    *out << places.optionsFile << " | " << places.backupFolder
         << (places.backupAccess == FolderAccess::OwnerOnly ? " (owner only)" : "");
}

namespace {

// What the platform says of the program's folder, and each trial it was asked for.
class FolderFacts : public SystemPlatform {
public:
    FolderFacts(bool placedByUser, bool writable) : placedByUser_(placedByUser), writable_(writable) {}
    bool IsPlacedByUser(const std::string&) const override { return placedByUser_; }
    bool CanCreateFileIn(const std::string& folder) const override {
        trials += folder + ";";
        return writable_;
    }
    UserFolders ProgramUserFolders() const override { return {"settings/", "data/"}; }
    mutable std::string trials;

private:
    bool placedByUser_, writable_;
};

TEST(PlaceProgramFiles, BesideTheProgramOnlyWhereTheUserPutItAndMayWrite) {
    const std::string program = std::string("program") + kPathSeparator;
    const ProgramFilePlaces beside = BesideProgram(program);
    const ProgramFilePlaces users = {"settings/Options.ini", std::string("data/Backup") + kPathSeparator,
                                     FolderAccess::OwnerOnly};
    const struct {
        bool placedByUser, writable;
        ProgramFilePlaces places;
        std::string trials;
    } cases[] = {
        {true, true, beside, program + ";"},     // a portable copy in a folder of the user's
        {true, false, users, program + ";"},     // the user's, but full or read-only
        {false, true, users, ""},                // a system's install that root, say, may write
        {false, false, users, ""},               // a system's install
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.placedByUser ? "placed by the user" : "a system's") +
                     (c.writable ? ", writable" : ", not writable"));
        const FolderFacts platform(c.placedByUser, c.writable);
        EXPECT_EQ(PlaceProgramFiles(platform, program), c.places);
        EXPECT_EQ(platform.trials, c.trials);
    }
}

}  // namespace
