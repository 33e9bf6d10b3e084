#include "characterlimit.h"

#include "singleline.h"

#include <QLineEdit>
#include <QList>
#include <QTextBoundaryFinder>
#include <QValidator>

#include <algorithm>

namespace {

// Where each character of `text` ends, in order.
QList<int> characterEnds(const QString& text)
{
    QList<int> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() != -1)
        ends.append(static_cast<int>(finder.position()));
    return ends;
}

// Lets through what fits on one line. An edit of which nothing fits is
// refused, and the box undoes it as it would a key pressed at its maximum
// length, so the cursor and the undo history stay; any other edit that goes
// over is cut.
class CharacterLimitValidator : public QValidator {
public:
    CharacterLimitValidator(int limit, QLineEdit& box)
        : QValidator(&box), limit_(limit), box_(box), shown_(box.text())
    {
        connect(&box, &QLineEdit::textChanged, this,
                [this](const QString& text) { shown_ = text; });
    }

    State validate(QString& text, int& cursor) const override
    {
        int keptCursor = cursor;
        const QString kept =
            characterlimit::cut(singleline::clean(text, keptCursor), limit_, keptCursor);
        if (kept == text)
            return Acceptable;
        // The box undoes only a user's edit; a text set by the program would
        // stay whole if refused, so it is cut.
        if (kept == shown_ && box_.isUndoAvailable())
            return Invalid;
        text = kept;
        cursor = keptCursor;
        return Acceptable;
    }

private:
    int limit_;
    const QLineEdit& box_;
    QString shown_; // the box's text before the edit being checked
};

} // namespace

QString characterlimit::cut(const QString& text, int limit, int& cursor)
{
    const QList<int> ends = characterEnds(text);
    const int total = static_cast<int>(ends.size());
    if (total <= limit)
        return text;
    const auto endOf = [&ends](int characters) {
        return characters == 0 ? 0 : ends[characters - 1];
    };
    const int before =
        static_cast<int>(std::upper_bound(ends.begin(), ends.end(), cursor) - ends.begin());
    const int keptAfter = std::min(total - before, limit);
    const int keptBefore = limit - keptAfter;
    const int afterStart = endOf(before);
    cursor = endOf(keptBefore);
    return text.left(cursor) + text.mid(afterStart, endOf(before + keptAfter) - afterStart);
}

void characterlimit::limit(QLineEdit& box, int limit)
{
    box.setValidator(new CharacterLimitValidator(limit, box));
}
