#include "targettext.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace targettext {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Moves `at` past a run of ASCII digits and returns how many there were.
int skipDigits(const QString& text, qsizetype& at)
{
    const qsizetype start = at;
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return static_cast<int>(at - start);
}

} // namespace

double readNumber(const QString& text)
{
    qsizetype at = 0;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    const qsizetype start = at;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        ++at;
    int digits = skipDigits(text, at);
    if (at < text.size() && text[at] == u'.') {
        ++at;
        digits += skipDigits(text, at);
    }
    if (digits == 0)
        return 0;
    // Always read with '.' as the decimal point, whatever the user's locale.
    const double value = QStringView(text).mid(start, at - start).toDouble();
    return value == 0 ? 0 : value; // no "-0"
}

int targetOf(const QString& text)
{
    const double whole = std::floor(readNumber(text));
    return static_cast<int>(std::clamp(whole, double(INT_MIN), double(INT_MAX)));
}

} // namespace targettext
