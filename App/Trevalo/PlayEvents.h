#pragma once

namespace Trevalo {

// `events` in `trevalo play`: the publisher SDK's records waiting for upload, oldest first,
// each with its number ("-" for the tracker's own warning records) and name, and its payload
// as JSON on the next line, indented, when it has one; then how many
// wait and whether the upload waits for the init call, is sending, or is idle.
class PlayEvents {
public:
    static void Register();
};

}  // namespace Trevalo
