#pragma once
// The grade row matrix (and the combination matrix): a table of texts,
// indexed (row, column) from 0. Row 0 is the header; cell (0,0) holds the
// number of grade rows (or groups). A cell outside the table raises
// std::out_of_range; the readings make room for the rows of a student with
// ensureRow() first, so a student never ends up half-read. The number of
// columns never changes.

#include <QString>
#include <QVector>

#include <stdexcept>

namespace Zensuren {

class Notenmatrix {
public:
    // Rows 0 .. lastRow and columns 0 .. lastColumn, all cells empty.
    Notenmatrix(int lastRow = 30, int lastColumn = 11)
        : m_rows(lastRow + 1), m_cols(lastColumn + 1), m_cells((lastRow + 1) * (lastColumn + 1))
    {
    }

    int rows() const { return m_rows; }
    int columns() const { return m_cols; }

    // Grows the table (new rows empty) until `row` exists.
    void ensureRow(int row)
    {
        if (row < m_rows) {
            return;
        }
        m_rows = row + 1;
        m_cells.resize(m_rows * m_cols);
    }

    const QString &at(int row, int col) const { return m_cells.at(index(row, col)); }
    QString &cell(int row, int col) { return m_cells[index(row, col)]; }
    void set(int row, int col, const QString &text) { m_cells[index(row, col)] = text; }

private:
    int index(int row, int col) const
    {
        if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
            throw std::out_of_range("Notenmatrix: Zelle außerhalb der Matrix");
        return row * m_cols + col;
    }

    int m_rows;
    int m_cols;
    QVector<QString> m_cells;
};

} // namespace Zensuren
