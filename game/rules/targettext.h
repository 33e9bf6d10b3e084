#pragma once

#include <QString>

// Reading the target box: the decimal number at the start of the text after
// any blanks (optional sign, digits, optional point and digits), reading
// stopping at the first character that does not belong; 0 when none.
namespace targettext {

double readNumber(const QString& text);

// The target a text stands for: the floor of readNumber.
int targetOf(const QString& text);

} // namespace targettext
