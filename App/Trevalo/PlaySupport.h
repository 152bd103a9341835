#pragma once

namespace Trevalo {

// `support` and `download URL` in `trevalo play`. `support` makes a support request as the
// game's help button would and prints the nine ticket fields it gathered, "ID: value" in field
// order, or "Support desk off" while the desk does not take requests. Play turns the desk on.
// `download URL` fetches a file into the download cache and prints its cached path, or
// "Download failed" when the downloader gives no file; it waits out the downloader's own limit.
class PlaySupport {
public:
    static void Register();
};

}  // namespace Trevalo
