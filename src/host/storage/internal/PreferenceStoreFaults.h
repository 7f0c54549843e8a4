#pragma once

namespace host {

// Conditions of the machine a test cannot always make (it may run as root, with no small disk to
// fill): the store behaves as if the system answered so.
struct PreferenceStoreFaults {
    bool fileReadOnly = false;    // the store's file may not be written
    bool folderReadOnly = false;  // nothing may be made or renamed in its folder
    bool diskFull = false;        // no file grows: writes fail as on a full disk
};

}  // namespace host
