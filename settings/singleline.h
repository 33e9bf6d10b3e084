#pragma once

#include <QString>

// The text boxes hold one line of plain characters, whatever is pasted or
// dropped into them: a name shows on one line in every label.
namespace singleline {

// `text` after an edit that ends at `cursor`, made one line without control
// characters. Of the inserted text only what comes before its first line
// break (\n, \r\n, \r, vertical tab, form feed, next line, or a Unicode
// line or paragraph separator) stays, and the text after the cursor stays as
// it was. A tab becomes a blank; every other control character is left out.
// `cursor` moves with the text it was at.
QString clean(const QString& text, int& cursor);

} // namespace singleline
