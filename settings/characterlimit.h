#pragma once

#include <QString>

class QLineEdit;

// A character is what a player sees as one: a letter with its combining
// marks, an emoji (two UTF-16 units, more with joiners), a flag. The text
// boxes' limits count these, so no cut ever keeps half of one.
namespace characterlimit {

// `text` with at most `limit` characters. An edit ends at `cursor`, so the
// characters just before it go first and a paste loses its tail; when those
// are not enough, the last ones go. `cursor` moves with the text it was at.
QString cut(const QString& text, int limit, int& cursor);

// Makes `box` hold one line of at most `limit` characters, typed, pasted,
// dropped or set (see singleline::clean).
void limit(QLineEdit& box, int limit);

} // namespace characterlimit
