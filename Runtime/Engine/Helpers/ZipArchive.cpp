/*
 * Reads a zip archive from memory through libzip. Open builds a source over the caller's bytes and
 * keeps the resulting handle, which the other methods use and the destructor discards. The usual
 * path is Open, then Locate or an index below Count, then Read. Without a handle the methods
 * answer with 0, an empty name, -1 or an error.
 */
#include "Runtime/Engine/Helpers/ZipArchive.h"

#include <zip.h>

namespace Quorvik::Engine {
namespace {

bool Fail(zip_error_t& zerror, std::string& error) {
    // The message belongs to zerror, so it is copied before zip_error_fini releases it.
    error = std::string("Archive error:<") + zip_error_strerror(&zerror) + ">";
    zip_error_fini(&zerror);
    return false;
}

}  // namespace

ZipArchive::~ZipArchive() {
    if (archive != nullptr) zip_discard(archive);
}

bool ZipArchive::Open(std::string_view bytes, std::string& error) {
    // A second Open drops the earlier archive first, even if the new bytes then fail.
    if (archive != nullptr) {
        zip_discard(archive);
        archive = nullptr;
    }
    zip_error_t zerror;
    zip_error_init(&zerror);
    // The 0 tells libzip not to free the buffer, which stays the caller's.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zerror);
    if (source == nullptr) return Fail(zerror, error);
    archive = zip_open_from_source(source, ZIP_RDONLY, &zerror);
    if (archive == nullptr) {
        // zip_open_from_source takes over the source only on success; after a failure it must be
        // freed here.
        zip_source_free(source);
        return Fail(zerror, error);
    }
    zip_error_fini(&zerror);
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0 || count > MaxEntries) {
        error = "Archive holds too many entries:<" + std::to_string(count) + ">";
        return false;
    }
    return true;
}

int64_t ZipArchive::Count() const { return archive != nullptr ? zip_get_num_entries(archive, 0) : 0; }

std::string ZipArchive::Name(int64_t index) const {
    if (archive == nullptr) return "";
    const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(index), 0);
    return name != nullptr ? name : "";
}

int64_t ZipArchive::Locate(const std::string& path) const {
    if (archive == nullptr) return -1;
    zip_int64_t index = zip_name_locate(archive, path.c_str(), 0);
    // Tried second so that an exact match wins over an entry differing only in case.
    if (index < 0) index = zip_name_locate(archive, path.c_str(), ZIP_FL_NOCASE);
    return index;
}

bool ZipArchive::Read(int64_t index, std::string& data, std::string& error) const {
    data.clear();
    if (archive == nullptr) {
        error = "Archive not open";
        return false;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0) {
        error = "Archive entry unreadable:<" + Name(index) + ">";
        return false;
    }
    // Refuses on the stated size before any unpacking; the loop below holds the real bytes to the
    // same bound.
    if ((stat.valid & ZIP_STAT_SIZE) != 0 && stat.size > static_cast<zip_uint64_t>(MaxEntryBytes)) {
        error = "Archive entry too large:<" + Name(index) + ">";
        return false;
    }
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
    if (file == nullptr) {
        error = "Archive entry unreadable:<" + Name(index) + ">";
        return false;
    }
    char buffer[16384];
    bool ok = true;
    for (;;) {
        const zip_int64_t got = zip_fread(file, buffer, sizeof(buffer));
        if (got < 0) {
            error = "Archive entry damaged:<" + Name(index) + ">";
            ok = false;
            break;
        }
        if (got == 0) break;
        // Checked before appending, so data never exceeds 32 << 20 = 33554432 bytes: 2048 full
        // buffers fit exactly, one byte more fails.
        if (data.size() + static_cast<size_t>(got) > static_cast<size_t>(MaxEntryBytes)) {
            error = "Archive entry too large:<" + Name(index) + ">";
            ok = false;
            break;
        }
        data.append(buffer, static_cast<size_t>(got));
    }
    // Errors in the loop break instead of returning, so the file is closed on those paths too.
    zip_fclose(file);
    if (!ok) data.clear();
    return ok;
}

}  // namespace Quorvik::Engine
