#include "singleline.h"

namespace {

// Every mandatory line break of Unicode: those that a text view would
// start a new line on.
bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085: // next line
    case QChar::LineSeparator:
    case QChar::ParagraphSeparator:
        return true;
    default:
        return false;
    }
}

int firstLineBreak(const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        if (isLineBreak(text.at(i)))
            return i;
    }
    return -1;
}

// Cuts the text at its first line break: a break in what was inserted
// drops the rest of the insertion, one behind the cursor ends the text.
QString oneLine(const QString& text, int& cursor)
{
    QString line = text;
    int at = firstLineBreak(line);
    if (at >= 0 && at < cursor) {
        line.remove(at, cursor - at);
        cursor = at;
        at = firstLineBreak(line);
    }
    if (at >= 0)
        line.truncate(at);
    return line;
}

} // namespace

QString singleline::clean(const QString& text, int& cursor)
{
    const QString line = oneLine(text, cursor);
    QString kept;
    kept.reserve(line.size());
    const int cursorWas = cursor;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == u'\t')
            kept.append(u' ');
        else if (c.category() != QChar::Other_Control)
            kept.append(c);
        else if (i < cursorWas)
            --cursor;
    }
    return kept;
}
