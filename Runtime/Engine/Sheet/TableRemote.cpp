/*
 * Downloads a table file and turns its bytes into one delimited text, ready for the table parser.
 * A WaitForTable holds the web request; once it is done, Source hands the bytes to ConvertTable,
 * which picks a converter by file type. Plain text passes through unchanged, while the two
 * spreadsheet formats go through Convert, which opens the zip archive, runs the format's own
 * converter over its XML parts and gives out the text only if every step worked. The XML helpers
 * at the top and AppendCell serve both formats, so both quote cells in the same way. Errors travel
 * as a bool and a reason, and become a logged warning only in ConvertOrWarn.
 */
#include "Runtime/Engine/Sheet/TableRemote.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <vector>

#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Helpers/UriExtension.h"
#include "Runtime/Engine/Helpers/ZipArchive.h"
#include "Runtime/Engine/Helpers/WebUtils.h"
#include "Runtime/Engine/Pools/Stack/PoolStackBuilder.h"
#include "Runtime/Engine/Values/ValueText.h"

namespace Quorvik::Engine {
namespace {

constexpr const char* Sender = "TableRemote";

using Archive = ZipArchive;

// pugixml neither reads document types nor expands entities other than the predefined ones.
bool LoadXml(const std::string& data, const std::string& name, pugi::xml_document& document, std::string& error) {
    // load_buffer parses a copy of the bytes, so the document does not depend on data afterwards.
    // ConvertWorkbook relies on this: it reads the shared strings and each sheet into the same
    // string while the workbook document is still in use.
    const pugi::xml_parse_result result = document.load_buffer(data.data(), data.size(), pugi::parse_default);
    if (!result) {
        error = "Xml error:<" + name + "> " + result.description();
        return false;
    }
    return true;
}

// "x:row" and "row" both give "row", so a part reads the same whatever prefix it uses. The view
// points into the document's memory and must not outlive it.
std::string_view LocalName(const pugi::xml_node& node) {
    std::string_view name = node.name();
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Gives the first match, or a null node if there is none. A null node has no children and no
// attributes, so callers can loop over the result or chain calls without a check.
pugi::xml_node Child(const pugi::xml_node& node, std::string_view local) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element && LocalName(child) == local) return child;
    }
    return {};
}

// An attribute by its local name, whatever prefix the writer chose.
pugi::xml_attribute Attribute(const pugi::xml_node& node, std::string_view local) {
    // Needed for the sheet's relationship id, usually written as "r:id". The comparison is on the
    // whole local name, so "sheetId" on the same element does not match "id".
    for (pugi::xml_attribute attribute : node.attributes()) {
        std::string_view name = attribute.name();
        const size_t colon = name.find(':');
        if ((colon == std::string_view::npos ? name : name.substr(colon + 1)) == local) return attribute;
    }
    return {};
}

// Adds to the end of the table and never clears it. With a comma as separator, the cell a"b is
// written as "a""b" followed by a comma, and the plain cell ab as ab followed by a comma.
void AppendCell(std::string& table, std::string_view cell, char separator, char warp) {
    bool quote = false;
    for (char c : cell) {
        if (c == separator || c == warp || c == '\n' || c == '\r' || c == '"') {
            quote = true;
            break;
        }
    }
    if (!quote) {
        table.append(cell);
    } else {
        table.push_back('"');
        for (char c : cell) {
            if (c == '"') table.push_back('"');
            table.push_back(c);
        }
        table.push_back('"');
    }
    // The separator closes a cell rather than standing between two, so the last cell of a row has
    // one too. The loops that write empty cells depend on this: a lone separator is a complete
    // empty cell.
    table.push_back(separator);
}

// Looks at the text already built, so callers run it after each row or cell they add. Exactly
// 33554432 bytes still pass; one more fails the whole conversion.
bool TooLarge(const std::string& table, std::string& error) {
    if (table.size() <= TableRemote::MaxTableBytes) return false;
    error = "Table too large:<" + std::to_string(table.size()) + ">";
    return true;
}

// ---- Office Open XML ----

// The text runs of a string item, phonetic hints left out.
void RunText(const pugi::xml_node& node, std::string& text) {
    // Appends to text without clearing it, so the runs of one item join in document order. Only
    // "r" elements are entered, which is what keeps the "t" inside a phonetic element out of the
    // result.
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        const std::string_view local = LocalName(child);
        if (local == "t") {
            text += child.text().get();
        } else if (local == "r") {
            RunText(child, text);
        }
    }
}

// Keeps the trailing slash, so a file name can be appended directly: "xl/workbook.xml" gives
// "xl/", and a name without a slash gives the empty text, the archive's root.
std::string Folder(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A relationship target relative to the part's folder, "." and ".." resolved.
std::string ResolvePath(const std::string& folder, const std::string& target) {
    // A leading slash means the path counts from the archive's root, so the folder is left out.
    // Otherwise "xl/" with "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml", and "xl/"
    // with "../data/a.xml" gives "data/a.xml".
    std::string joined = !target.empty() && target[0] == '/' ? target.substr(1) : folder + target;
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= joined.size()) {
        size_t end = joined.find('/', start);
        if (end == std::string::npos) end = joined.size();
        std::string part = joined.substr(start, end - start);
        if (part == "..") {
            // A ".." with nothing left to remove is ignored, so the result never climbs above the
            // archive's root.
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string path;
    for (const auto& part : parts) path += (path.empty() ? "" : "/") + part;
    return path;
}

// Id to target of a relationships part; empty when it is absent.
bool Relationships(const Archive& archive, const std::string& part, std::map<std::string, std::pair<std::string, std::string>>& rels,
                   std::string& error) {
    // The relationships of a part lie in a "_rels" folder beside it: "xl/workbook.xml" leads to
    // "xl/_rels/workbook.xml.rels", and the empty part name, standing for the package itself, to
    // "_rels/.rels".
    const std::string path = Folder(part) + "_rels/" + part.substr(Folder(part).size()) + ".rels";
    const int64_t index = archive.Locate(path);
    // An absent part is no failure; rels stays as it was, and the caller falls back to default
    // paths or reports what it then cannot find.
    if (index < 0) return true;
    std::string data;
    pugi::xml_document document;
    if (!archive.Read(index, data, error) || !LoadXml(data, path, document, error)) return false;
    for (pugi::xml_node rel : document.document_element().children()) {
        if (rel.type() != pugi::node_element || LocalName(rel) != "Relationship") continue;
        // The pair holds the resolved archive path first and the relationship type second. If an
        // id occurs twice, the later element replaces the earlier one.
        rels[rel.attribute("Id").value()] = {ResolvePath(Folder(part), rel.attribute("Target").value()),
                                             rel.attribute("Type").value()};
    }
    return true;
}

// Relationship types are long URIs whose beginning differs between the variants of the standard,
// so callers compare only the last segment.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// "B12" gives column 2 and row 12 (both from 1); false for anything else.
bool CellReference(std::string_view reference, int64_t& column, int64_t& row) {
    // The letters are a base 26 number without a zero: "AB" gives 1 * 26 + 2 = 28, and "XFD" gives
    // 16384, the last column allowed. Lower case letters and "$" are refused.
    size_t i = 0;
    column = 0;
    while (i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z') {
        column = column * 26 + (reference[i] - 'A' + 1);
        // Checked after each letter, so a long run of letters stops early and cannot overflow the
        // number.
        if (column > TableRemote::MaxColumns) return false;
        ++i;
    }
    if (i == 0) return false;
    row = 0;
    const auto [end, ec] = std::from_chars(reference.data() + i, reference.data() + reference.size(), row);
    // The digits must reach the end of the text, so "B12x" fails. from_chars accepts a minus sign,
    // which is why the row is also compared with 1. After a false result, column and row may hold
    // partial values.
    return ec == std::errc() && end == reference.data() + reference.size() && row >= 1;
}

// Which cell styles show their number as a date, from the workbook's styles part, and the
// workbook's day count origin.
struct Styles {
    std::vector<bool> date;
    bool date1904 = false;

    // The "s" attribute is a position in the date list, not a number format id. A missing,
    // malformed or too large position counts as no date, so the cell is then read as a plain
    // number.
    bool IsDate(const pugi::xml_node& cell) const {
        const std::string_view value = cell.attribute("s").value();
        size_t index = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), index);
        return !value.empty() && ec == std::errc() && end == value.data() + value.size() && index < date.size() &&
               date[index];
    }
};

// The built-in number formats that show dates and times.
bool BuiltInDate(int64_t id) {
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

// A format code shows a date or time when a date or time letter stands outside its quoted
// texts, escaped characters and bracketed parts (colours, conditions, locales).
bool CodeIsDate(std::string_view code) {
    // For example, "yyyy-mm-dd" is a date at its first letter, while "General", "[Red]0.00" and 0
    // "days" are not: the first has none of the five letters, and the others have them only in
    // brackets or quotes.
    bool quoted = false;
    int bracket = 0;
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (quoted) {
            // Inside quotes only the closing quote counts; a backslash or bracket there is
            // ordinary text.
            quoted = c != '"';
        } else if (c == '"') {
            quoted = true;
        } else if (c == '\\' || c == '_' || c == '*') {
            // These three characters take the next one with them as a literal, a width or a fill
            // character, so it must be skipped or a letter such as the d in "0\d" would count as a
            // day.
            ++i;
        } else if (c == '[') {
            ++bracket;
        } else if (c == ']') {
            // A closing bracket without an opening one leaves the depth at zero; a negative depth
            // would keep the letters after it from being looked at.
            bracket = bracket > 0 ? bracket - 1 : 0;
        } else if (bracket == 0) {
            // Setting this bit turns an ASCII capital into its small letter, so "YYYY" and "yyyy"
            // are treated alike.
            const char lower = static_cast<char>(c | 0x20);
            if (lower == 'y' || lower == 'm' || lower == 'd' || lower == 'h' || lower == 's') return true;
        }
    }
    return false;
}

// A serial day number of the workbook as the engine's date text: a wall time, so local.
// Day 60 of the 1900 system is the day that calendar wrongly has; it reads as 1 March.
bool SerialDate(double serial, bool date1904, std::string& text) {
    // A tick is 100 nanoseconds, so a day has 864000000000 of them and a serial fraction of 0.5 is
    // 432000000000 ticks, or noon.
    constexpr int64_t TicksPerDay = 864000000000LL;
    // Written as a negated comparison so that NaN is refused along with negative numbers. The
    // upper limit also keeps the tick count well inside 64 bits for the rounding below.
    if (!(serial >= 0.0) || serial > 2958465.0) return false;  // past 9999-12-31
    // Days from the origin (1899-12-30, or 1904-01-01) to 1970-01-01.
    const double origin = date1904 ? 24107.0 : (serial < 61.0 ? 25568.0 : 25569.0);
    // Serial 25569 in the 1900 system gives 0 ticks, which is 1970-01-01. Serial 1 gives 1 - 25568
    // = -25567 days, which is 1900-01-01; serials 60 and 61 both give -25508 days, because the
    // origin moves by one between them.
    const double ticks = (serial - origin) * static_cast<double>(TicksPerDay);
    // Whole milliseconds, as the workbook's own text shows them.
    const int64_t rounded = static_cast<int64_t>(std::llround(ticks / 10000.0)) * 10000;
    text = DateUtils::StringFromDatetime(DateTime(TimeSpan(rounded), DateTimeKind::Local));
    // An empty text counts as a failure, and NumberText then writes the plain number.
    return !text.empty();
}

bool ReadStyles(const Archive& archive, const std::string& path, Styles& styles, std::string& error) {
    const int64_t index = archive.Locate(path);
    // A workbook without a styles part is valid here: the date list stays empty, and no numeric
    // cell is taken for a date.
    if (index < 0) return true;
    std::string data;
    pugi::xml_document document;
    if (!archive.Read(index, data, error) || !LoadXml(data, path, document, error)) return false;
    std::map<int64_t, bool> custom;
    for (pugi::xml_node format : Child(document.document_element(), "numFmts").children()) {
        if (format.type() != pugi::node_element || LocalName(format) != "numFmt") continue;
        // The custom formats must be gathered before the cell styles below, which look them up by
        // id.
        custom[format.attribute("numFmtId").as_llong(-1)] = CodeIsDate(format.attribute("formatCode").value());
    }
    for (pugi::xml_node xf : Child(document.document_element(), "cellXfs").children()) {
        if (xf.type() != pugi::node_element || LocalName(xf) != "xf") continue;
        const int64_t id = xf.attribute("numFmtId").as_llong(0);
        const auto found = custom.find(id);
        // One entry is added for each xf, in document order, because cells refer to these entries
        // by position; leaving one out would shift every style after it. A format the workbook
        // defines itself takes precedence over the built-in ranges.
        styles.date.push_back(found != custom.end() ? found->second : BuiltInDate(id));
    }
    return true;
}

// A number in the engine's own text form; a text that is no number stays as it is.
std::string NumberText(std::string_view value, bool date, bool date1904) {
    double number = 0;
    // from_chars ignores the system's locale, so the decimal sign is always a point. Text with a
    // leading space or plus sign, or a value too large for a double, is returned unchanged.
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (ec != std::errc() || end != value.data() + value.size()) return std::string(value);
    std::string text;
    // A date style does not force a date: a serial that SerialDate refuses, such as -1, is written
    // as a number.
    if (date && SerialDate(number, date1904, text)) return text;
    return ValueText::Double(number);
}

// The "t" attribute decides how the content is read. False ends the whole conversion, and only a
// bad shared string index causes it; an empty text with true means the cell has nothing to show.
bool CellValue(const pugi::xml_node& cell, const std::vector<std::string>& shared, const Styles& styles,
               std::string& text, std::string& error) {
    const std::string_view type = cell.attribute("t").value();
    const pugi::xml_node v = Child(cell, "v");
    text.clear();
    if (type == "inlineStr") {
        // Inline strings keep their text under "is" and not in "v", so they have to be handled
        // before the check for a missing "v".
        if (const pugi::xml_node is = Child(cell, "is")) RunText(is, text);
        return true;
    }
    // A cell that carries only formatting has no value element and stays empty.
    if (!v) return true;
    const std::string_view value = v.text().get();
    if (type == "s") {
        size_t index = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), index);
        // The value is a position from 0 in the shared list, so "3" needs at least four entries.
        // Writing an empty cell instead would hide that the file is damaged.
        if (ec != std::errc() || end != value.data() + value.size() || index >= shared.size()) {
            error = "Shared string out of range:<" + std::string(value) + ">";
            return false;
        }
        text = shared[index];
    } else if (type == "b") {
        text = value == "1" ? "True" : "False";
    } else if (type == "d") {
        // An ISO date text: the engine's date text of the same instant, else the text as it is.
        DateTime date;
        text = DateUtils::DatetimeFromString(value, date) ? DateUtils::StringFromDatetime(date) : std::string(value);
    } else if (type == "str" || type == "e") {
        text = value;
    } else {
        // Numbers usually carry no type at all, so the missing type, "n" and unknown types all end
        // here.
        text = NumberText(value, styles.IsDate(cell), styles.date1904);
    }
    return true;
}

// Cells are first gathered by position and written afterwards, because a sheet leaves out empty
// cells and rows and its width is known only at the end. The rows are added after those already in
// the table, and each sheet is filled up to its own widest column.
bool ConvertSheet(const pugi::xml_document& document, const std::vector<std::string>& shared, const Styles& styles,
                  char separator, char warp, std::string& table, std::string& error) {
    const pugi::xml_node data = Child(document.document_element(), "sheetData");
    std::map<int64_t, std::map<int64_t, std::string>> rows;
    int64_t lastRow = 0;
    int64_t columns = 0;
    for (pugi::xml_node row : data.children()) {
        if (row.type() != pugi::node_element || LocalName(row) != "row") continue;
        // A row without a number follows the previous one; a row with a number moves the count, so
        // unnumbered rows after row 7 start at 8.
        int64_t rowIndex = lastRow + 1;
        if (pugi::xml_attribute r = row.attribute("r")) {
            const std::string_view text = r.value();
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), rowIndex);
            if (ec != std::errc() || end != text.data() + text.size() || rowIndex < 1 || rowIndex > 1048576) {
                error = "Bad row reference:<" + std::string(text) + ">";
                return false;
            }
        }
        lastRow = rowIndex;
        int64_t column = 0;
        for (pugi::xml_node cell : row.children()) {
            if (cell.type() != pugi::node_element || LocalName(cell) != "c") continue;
            // Counts on from the previous cell, and a reference then overwrites it: after "C3", a
            // cell without a reference is column 4. The row inside the reference must be well
            // formed, but the row element decides where the cell goes.
            ++column;
            if (pugi::xml_attribute r = cell.attribute("r")) {
                int64_t cellRow = 0;
                if (!CellReference(r.value(), column, cellRow)) {
                    error = "Bad cell reference:<" + std::string(r.value()) + ">";
                    return false;
                }
            } else if (column > TableRemote::MaxColumns) {
                error = "Too many columns";
                return false;
            }
            std::string text;
            if (!CellValue(cell, shared, styles, text, error)) return false;
            // Cells without text are not stored, so a sheet formatted far beyond its data gains
            // neither rows nor columns from it.
            if (text.empty()) continue;
            rows[rowIndex][column] = std::move(text);
            if (column > columns) columns = column;
        }
    }
    // A sheet without any text adds nothing, not even a row end.
    if (rows.empty()) return true;
    const int64_t last = rows.rbegin()->first;
    // Starts at row 1 and writes the gaps too, so positions match the sheet. With a comma as
    // separator, a in A1 and c in C3 give the rows "a,,,", ",,," and ",,c,".
    for (int64_t r = 1; r <= last; ++r) {
        const auto found = rows.find(r);
        for (int64_t c = 1; c <= columns; ++c) {
            if (found != rows.end()) {
                const auto cell = found->second.find(c);
                if (cell != found->second.end()) {
                    AppendCell(table, cell->second, separator, warp);
                    continue;
                }
            }
            table.push_back(separator);
        }
        table.push_back(warp);
        // Checked after each row because a few distant cells can demand a huge grid. One cell in
        // column 16384 of the last allowed row needs 16385 bytes or more per row, so the loop ends
        // at row 2048 instead of running through 1048576 rows.
        if (TooLarge(table, error)) return false;
    }
    return true;
}

// The order matters: the package relationships lead to the workbook, the workbook's own lead to
// strings, styles and sheets, and strings and styles must be loaded before the first sheet is
// converted. After a failure, table may hold part of the text, which Convert discards.
bool ConvertWorkbook(const Archive& archive, char separator, char warp, std::string& table, std::string& error) {
    std::map<std::string, std::pair<std::string, std::string>> rootRels;
    if (!Relationships(archive, "", rootRels, error)) return false;
    // The usual path serves as the default and is replaced when the package names another main
    // document.
    std::string workbookPath = "xl/workbook.xml";
    for (const auto& [id, rel] : rootRels) {
        if (EndsWith(rel.second, "/officeDocument")) workbookPath = rel.first;
    }
    const int64_t workbookIndex = archive.Locate(workbookPath);
    if (workbookIndex < 0) {
        error = "Not a workbook: no <" + workbookPath + ">";
        return false;
    }
    std::string data;
    pugi::xml_document workbook;
    if (!archive.Read(workbookIndex, data, error) || !LoadXml(data, workbookPath, workbook, error)) return false;
    std::map<std::string, std::pair<std::string, std::string>> rels;
    if (!Relationships(archive, workbookPath, rels, error)) return false;

    std::vector<std::string> shared;
    std::string sharedPath;
    for (const auto& [id, rel] : rels) {
        if (EndsWith(rel.second, "/sharedStrings")) sharedPath = rel.first;
    }
    // If no relationship names the strings part, the usual file name beside the workbook is tried.
    // If that is absent too, the list stays empty, and the first cell that refers to it fails in
    // CellValue.
    if (sharedPath.empty() && archive.Locate(Folder(workbookPath) + "sharedStrings.xml") >= 0) {
        sharedPath = Folder(workbookPath) + "sharedStrings.xml";
    }
    if (!sharedPath.empty()) {
        const int64_t index = archive.Locate(sharedPath);
        if (index >= 0) {
            pugi::xml_document strings;
            if (!archive.Read(index, data, error) || !LoadXml(data, sharedPath, strings, error)) return false;
            for (pugi::xml_node si : strings.document_element().children()) {
                if (si.type() != pugi::node_element || LocalName(si) != "si") continue;
                std::string text;
                RunText(si, text);
                // Items without text are added as well, since cells refer to strings by position.
                shared.push_back(std::move(text));
            }
        }
    }

    Styles styles;
    std::string stylesPath = Folder(workbookPath) + "styles.xml";
    for (const auto& [id, rel] : rels) {
        if (EndsWith(rel.second, "/styles")) stylesPath = rel.first;
    }
    if (!ReadStyles(archive, stylesPath, styles, error)) return false;
    // If the element or the attribute is missing, the value is empty, and the 1900 day count
    // applies.
    const std::string_view origin = Child(workbook.document_element(), "workbookPr").attribute("date1904").value();
    styles.date1904 = origin == "1" || origin == "true";

    const pugi::xml_node sheets = Child(workbook.document_element(), "sheets");
    // Sheets are converted in the order the workbook lists them, all into the same table text,
    // with nothing written between them. One missing or damaged sheet fails the whole workbook.
    for (pugi::xml_node sheet : sheets.children()) {
        if (sheet.type() != pugi::node_element || LocalName(sheet) != "sheet") continue;
        const auto rel = rels.find(Attribute(sheet, "id").value());
        if (rel == rels.end()) {
            error = "Missing worksheet:<" + std::string(sheet.attribute("name").value()) + ">";
            return false;
        }
        const int64_t index = archive.Locate(rel->second.first);
        if (index < 0) {
            error = "Missing worksheet:<" + rel->second.first + ">";
            return false;
        }
        pugi::xml_document document;
        if (!archive.Read(index, data, error) || !LoadXml(data, rel->second.first, document, error)) return false;
        if (!ConvertSheet(document, shared, styles, separator, warp, table, error)) return false;
    }
    return true;
}

// ---- OpenDocument ----

// A paragraph's whole text, as the cell shows it: the text of its spans and links too, a space
// element as its count of spaces, a tab and a line break as themselves. Taking only the
// paragraph's own text nodes would drop every word a writer wrapped in a span and split the text
// at each space element.
std::string ParagraphText(const pugi::xml_node& paragraph) {
    // Walks the tree with its own stack, so nesting in the file does not use up the call stack.
    // Elements at depth 64 are not opened, and text below them is left out.
    constexpr int MaxDepth = 64;
    std::string line;
    std::vector<std::pair<pugi::xml_node, int>> pending;
    // Pushed from last to first, so that the first child is popped first. For a, a span with b,
    // then c, the stack gives a, opens the span, gives b and then c: "abc".
    for (pugi::xml_node node = paragraph.last_child(); node; node = node.previous_sibling()) pending.emplace_back(node, 1);
    while (!pending.empty()) {
        // The pair is copied, not referenced, because pop_back destroys the entry and later pushes
        // may move the stack's memory.
        auto [node, depth] = pending.back();
        pending.pop_back();
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            line += node.value();
            continue;
        }
        if (node.type() != pugi::node_element) continue;
        const std::string_view name = node.name();
        if (name == "text:s") {
            // A space element without a count means one space. The clamp turns 0 into 1 and 5000
            // into 1024, so a huge count cannot make a huge line.
            int64_t count = node.attribute("text:c").as_llong(1);
            line.append(static_cast<size_t>(std::clamp<int64_t>(count, 1, 1024)), ' ');
        } else if (name == "text:tab") {
            line.push_back('\t');
        } else if (name == "text:line-break") {
            line.push_back('\n');
        } else if (depth < MaxDepth) {
            for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling())
                pending.emplace_back(child, depth + 1);
        }
    }
    return line;
}

constexpr std::string_view OfficeNamespace = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";

// The namespace an element's name is bound to: the nearest declaration of its prefix (or of the
// default namespace) on it or an ancestor.
std::string_view NamespaceOf(const pugi::xml_node& element) {
    // "office:body" looks for "xmlns:office", and "body" without a prefix for plain "xmlns".
    const std::string_view name = element.name();
    const size_t colon = name.find(':');
    const std::string declaration =
        colon == std::string_view::npos ? std::string("xmlns") : "xmlns:" + std::string(name.substr(0, colon));
    // Walking upwards from the element itself makes the nearest declaration win, as XML scoping
    // requires. An unbound prefix gives the empty view.
    for (pugi::xml_node node = element; node; node = node.parent()) {
        if (node.type() != pugi::node_element) continue;
        if (const pugi::xml_attribute bound = node.attribute(declaration.c_str())) return bound.value();
    }
    return {};
}

// The child element of that name in the office namespace, whatever prefix the writer bound it to.
pugi::xml_node OfficeChild(const pugi::xml_node& node, std::string_view local) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element && LocalName(child) == local && NamespaceOf(child) == OfficeNamespace) {
            return child;
        }
    }
    return {};
}

// The spreadsheet element is found by its namespace; the elements below it by their names as the
// document writes them.
bool ConvertContent(const pugi::xml_document& document, char separator, char warp, std::string& table,
                    std::string& error) {
    // A missing level gives a null node, which the next call searches without finding anything, so
    // one check after the chain is enough.
    const pugi::xml_node spreadsheet =
        OfficeChild(OfficeChild(OfficeChild(document, "document-content"), "body"), "spreadsheet");
    if (!spreadsheet) return true;
    for (pugi::xml_node sheet : spreadsheet.children("table:table")) {
        for (pugi::xml_node child : sheet.children()) {
            if (std::string_view(child.name()) == "table:table-row") {
                for (pugi::xml_node cell : child.children("table:table-cell")) {
                    std::string text;
                    bool any = false;
                    for (pugi::xml_node paragraph : cell.children("text:p")) {
                        std::string line = ParagraphText(paragraph);
                        // Empty paragraphs are dropped before the line break is added: the
                        // paragraphs "a", "" and "b" give "a" and "b" on two lines, with no blank
                        // line between them.
                        if (line.empty()) continue;
                        if (any) text.push_back('\n');
                        text += line;
                        any = true;
                    }
                    if (!any) {
                        table.push_back(separator);
                        continue;
                    }
                    int64_t repeat = 1;
                    const std::string_view value = cell.attribute("table:number-columns-repeated").value();
                    int64_t n = 0;
                    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
                    // A count that is missing, malformed or below 2 leaves the cell written once;
                    // a count of 3 writes the text x as "x,x,x," with a comma as separator.
                    if (!value.empty() && ec == std::errc() && end == value.data() + value.size() && n >= 2) {
                        // Checked before the copies are made, because the size check comes only
                        // after the whole repeat loop.
                        if (n > TableRemote::MaxColumns) {
                            error = "Too many repeated columns:<" + std::string(value) + ">";
                            return false;
                        }
                        repeat = n;
                    }
                    for (int64_t i = 0; i < repeat; ++i) AppendCell(table, text, separator, warp);
                    if (TooLarge(table, error)) return false;
                }
            }
            table.push_back(warp);
            if (TooLarge(table, error)) return false;
        }
    }
    return true;
}

bool ConvertOpen(const Archive& archive, char separator, char warp, std::string& table, std::string& error) {
    // The first entry named "content.xml", in whatever folder, is the one converted; the loop
    // returns with its result and looks at no later entry.
    for (int64_t i = 0; i < archive.Count(); ++i) {
        const std::string name = archive.Name(i);
        const size_t slash = name.rfind('/');
        const std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
        if (file.empty() || file != "content.xml") continue;
        std::string data;
        pugi::xml_document document;
        if (!archive.Read(i, data, error) || !LoadXml(data, name, document, error)) return false;
        return ConvertContent(document, separator, warp, table, error);
    }
    // Without a content document the spreadsheet is empty.
    return true;
}

using Converter = bool (*)(const Archive&, char, char, std::string&, std::string&);

// The converter works on a pooled string and the archive only after Open succeeded. On failure,
// table is empty and error holds the reason, so a caller never gets half a table.
bool Convert(std::string_view bytes, TableType::Separator separator, TableType::Warp warp, Converter converter,
             std::string& table, std::string& error) {
    table.clear();
    error.clear();
    auto lease = PoolStackBuilder::Stack();
    std::string& builder = lease.Unit();
    Archive archive;
    bool ok = archive.Open(bytes, error) &&
              converter(archive, TableType::ExtToChar(separator), TableType::ExtToChar(warp), builder, error);
    // Copied rather than moved, so that the pooled string keeps its memory.
    if (ok) table = builder;
    return ok;
}

// A failed conversion and a spreadsheet without text both return the empty text. Callers that must
// tell them apart need the overloads that return a bool.
std::string ConvertOrWarn(std::string_view bytes, TableType::Separator separator, TableType::Warp warp,
                          Converter converter) {
    std::string table;
    std::string error;
    if (!Convert(bytes, separator, warp, converter, table, error)) {
        // There may be no log, in which case the reason is dropped and the result is still empty.
        if (auto* log = Dev::Log()) log->Warning(Sender, error);
        return {};
    }
    return table;
}

}  // namespace

TableRemote::WaitForTable::WaitForTable(int32_t timeoutSeconds, const std::string& remote, TableType::Mime type,
                                        TableType::Separator separator, TableType::Warp warp,
                                        TableType::Version version)
    : type(type), version(version), separator(separator), warp(warp) {
    Uri uri;
    // An address that does not parse leaves web null. The object remains usable: keepWaiting is
    // false at once, and Source gives the empty text.
    if (!WebUtils::TryUri(remote, uri)) return;
    web = std::make_unique<WaitForWeb>(UriExtension::ExtAppendRandom(uri), timeoutSeconds);
}

bool TableRemote::WaitForTable::keepWaiting() { return web && web->keepWaiting(); }

// Nothing is cached, so each call converts the download again; callers should keep the result.
// After Dispose it gives the empty text.
std::string TableRemote::WaitForTable::Source() const {
    std::string download;
    if (!web || !web->TryDownload(download)) return {};
    return ConvertTable(download, type, separator, warp, version);
}

// Can be called repeatedly, since web is null after the first time; the destructor calls it as
// well. From there a derived class's override is not reached, because that part of the object is
// already gone.
void TableRemote::WaitForTable::Dispose() {
    if (web) web->Dispose();
    web.reset();
}

std::unique_ptr<TableRemote::WaitForTable> TableRemote::RemoteTable(int32_t timeoutSeconds, const Remote& remote) {
    // The names are bound by position, so they must follow the order of the Remote tuple.
    const auto& [address, type, separator, warp, version] = remote;
    return std::make_unique<WaitForTable>(timeoutSeconds, address, type, separator, warp, version);
}

std::string TableRemote::ConvertTable(std::string_view bytes, TableType::Mime type, TableType::Separator separator,
                                      TableType::Warp warp, TableType::Version) {
    switch (type) {
        case TableType::Mime::Table: return ConvertTableContentRaw(bytes, separator, warp);
        case TableType::Mime::Excel: return ConvertTableContentExcel(bytes, separator, warp);
        case TableType::Mime::OdfOds: return ConvertTableContentOpen(bytes, separator, warp);
    }
    // Reached only by a value outside the three cases, which gives the empty text like any other
    // failure.
    return {};
}

std::string TableRemote::ConvertTableContentRaw(std::string_view bytes, TableType::Separator, TableType::Warp) {
    // The text is not rewritten with the given separator and row end; it must already use the ones
    // it will be parsed with.
    return std::string(bytes);
}

bool TableRemote::ConvertTableContentExcel(std::string_view bytes, TableType::Separator separator, TableType::Warp warp,
                                           std::string& table, std::string& error) {
    // Reports the reason to the caller and logs nothing, unlike the overload that returns the
    // text.
    return Convert(bytes, separator, warp, &ConvertWorkbook, table, error);
}

bool TableRemote::ConvertTableContentOpen(std::string_view bytes, TableType::Separator separator, TableType::Warp warp,
                                          std::string& table, std::string& error) {
    return Convert(bytes, separator, warp, &ConvertOpen, table, error);
}

std::string TableRemote::ConvertTableContentExcel(std::string_view bytes, TableType::Separator separator,
                                                  TableType::Warp warp) {
    return ConvertOrWarn(bytes, separator, warp, &ConvertWorkbook);
}

std::string TableRemote::ConvertTableContentOpen(std::string_view bytes, TableType::Separator separator,
                                                 TableType::Warp warp) {
    return ConvertOrWarn(bytes, separator, warp, &ConvertOpen);
}

std::pair<bool, std::string> TableRemote::CompareTable(std::string_view content, TableType::Version version,
                                                       std::string_view compare) {
    return TableType::Compare(TableType::ExtToChar(version), content, compare);
}

}  // namespace Quorvik::Engine
