#include "Csv.h"

#include "Phrases.h"
#include "ReadError.h"
#include "SpreadsheetText.h"

namespace norvane::commission {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

std::string Trimmed(const std::string& cell) {
    const std::size_t first = cell.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    // For " a b " the first kept index is 1 and the last is 3, so 3 characters remain: "a b".
    return cell.substr(first, cell.find_last_not_of(" \t") - first + 1);
}

// Walks the text once, keeping the line and where it starts for messages.
class CsvReader {
public:
    explicit CsvReader(std::string_view text) : text_(text) {
        if (text_.starts_with(BYTE_ORDER_MARK))
            text_.remove_prefix(BYTE_ORDER_MARK.size());
    }

    std::vector<CsvRecord> Read() {
        std::vector<CsvRecord> records;
        while (pos_ < text_.size()) {
            CsvRecord record{line_, {}};
            bool blank = true;
            for (;;) {
                bool quoted = false;
                record.cells.push_back(FromSpreadsheetText(ReadCell(quoted)));
                // A line is blank only if its one cell is empty and unquoted: a line of spaces is
                // skipped, but "" alone makes a record with one empty cell, and a lone comma makes
                // one with two.
                blank = blank && !quoted && record.cells.back().empty();
                if (pos_ < text_.size() && text_[pos_] == ',') {
                    blank = false;
                    ++pos_;
                    continue;
                }
                EndLine();
                break;
            }
            if (!blank)
                records.push_back(std::move(record));
        }
        return records;
    }

private:
    std::string ReadCell(bool& quoted) {
        const std::size_t start = pos_;
        SkipBlanks();
        if (pos_ < text_.size() && text_[pos_] == '"') {
            quoted = true;
            return ReadQuoted();
        }
        pos_ = start;
        while (pos_ < text_.size() && !AtCellEnd()) {
            if (text_[pos_] == '"')
                throw ReadError(line_, Where(), Say(phrases::QUOTE_INSIDE_CELL));
            ++pos_;
        }
        return Trimmed(std::string(text_.substr(start, pos_ - start)));
    }

    std::string ReadQuoted() {
        const std::size_t opened_line = line_;
        const Phrase opened_where = Where();
        ++pos_;
        std::string cell;
        for (;;) {
            if (pos_ >= text_.size())
                throw ReadError(opened_line, opened_where, Say(phrases::QUOTE_NEVER_CLOSED));
            const char c = text_[pos_];
            if (c == '"' && NextIs('"')) {
                cell += '"';
                pos_ += 2;
            } else if (c == '"') {
                ++pos_;
                break;
            } else if (c == '\n' || (c == '\r' && !NextIs('\n'))) {
                cell += c;
                ++pos_;
                NewLine();
            } else {
                cell += c;
                ++pos_;
            }
        }
        const std::size_t closed = pos_;
        SkipBlanks();
        if (pos_ < text_.size() && !AtCellEnd())
            throw ReadError(line_, Where(),
                            Say(phrases::TEXT_AFTER_QUOTE,
                                {ForeignSeparatorHint(text_.substr(closed, pos_ + 1 - closed))}));
        return cell;
    }

    void SkipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t'))
            ++pos_;
    }

    bool AtCellEnd() const {
        const char c = text_[pos_];
        return c == ',' || c == '\n' || c == '\r';
    }

    bool NextIs(char c) const { return pos_ + 1 < text_.size() && text_[pos_ + 1] == c; }

    void EndLine() {
        if (pos_ >= text_.size())
            return;
        if (text_[pos_] == '\r' && NextIs('\n'))
            ++pos_;
        ++pos_;
        // Comes after the step past the line end, since NewLine takes the current position as the
        // new line's start.
        NewLine();
    }

    void NewLine() {
        ++line_;
        line_start_ = pos_;
    }

    Phrase Where() const {
        return Say(phrases::AT_CHARACTER, {Value(std::to_string(pos_ - line_start_ + 1))});
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    std::size_t line_start_ = 0;
};

} // namespace

std::string CsvField(const std::string& value) {
    return SpreadsheetCell(value);
}

Phrase ForeignSeparatorHint(std::string_view text) {
    return text.find_first_of(";\t") != std::string_view::npos ? Say(phrases::FOREIGN_SEPARATOR)
                                                               : Value("");
}

std::vector<CsvRecord> ReadCsv(std::string_view text) {
    return CsvReader(text).Read();
}

} // namespace norvane::commission
