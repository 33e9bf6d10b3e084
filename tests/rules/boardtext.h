#pragma once

#include "board.h"

#include <QStringList>
#include <QtGlobal>

#include <utility>
#include <vector>

// Test boards written as nine rows of 'S', 'O' and '.' (empty), top row first.
inline board::Cells boardFromRows(const QStringList& rows)
{
    if (rows.size() != board::Side)
        qFatal("a board needs nine rows, got %d", int(rows.size()));
    board::Cells cells;
    for (int r = 0; r < board::Side; ++r) {
        const QString& row = rows[r];
        if (row.size() != board::Side)
            qFatal("board row %d is not nine boxes: %s", r + 1, qPrintable(row));
        for (int c = 0; c < board::Side; ++c) {
            const QChar ch = row[c];
            const int box = r * board::Side + c + 1;
            cells[box] = ch == u'S' ? board::S : ch == u'O' ? board::O : board::Empty;
        }
    }
    return cells;
}

// Every straight run of three neighbouring boxes, worked out from rows and
// columns (first box, step), with the step pointing right or down.
inline std::vector<std::pair<int, int>> straightTriples()
{
    const int directions[][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}}; // (rows, columns)
    std::vector<std::pair<int, int>> triples;
    for (int r = 1; r <= board::Side; ++r)
        for (int c = 1; c <= board::Side; ++c)
            for (const auto& d : directions) {
                const int lastRow = r + 2 * d[0];
                const int lastColumn = c + 2 * d[1];
                if (lastRow <= board::Side && lastColumn >= 1 && lastColumn <= board::Side)
                    triples.emplace_back((r - 1) * board::Side + c, d[0] * board::Side + d[1]);
            }
    return triples;
}
