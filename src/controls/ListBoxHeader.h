#pragma once
// Column headers drawn above a list box whose own heading is switched off:
// a grey shaded band with a border, a separator at each column's left edge
// and each column's title centred over it. The header takes the list box's
// position, width, row height, font and actual column widths at every
// paint, so a window makes it follow a moved or resized list by attaching
// the list again.
//
// ListBoxHeader draws bold titles one point smaller than the list's font
// and removes single titles; ListBoxHeader3 draws plain titles in the
// list's font, and its Remove_Header empties the whole list of titles.
// The list of titles (HeaderTitles) and the shading (HeaderShading) are
// plain code that works without a screen.

#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <QVector>
#include <QWidget>

class HeaderTitles {
public:
    QStringList xHeader;

    void Add_Header(const QString &title) { xHeader.append(title); }
    // Pads with empty titles until `column` titles stand, then appends, so
    // that the title stands at `column` when the list was shorter; at the
    // end otherwise.
    void Add_Header(const QString &title, int column);
    // The title, or the empty text for a position that does not exist.
    QString Header(int column) const { return xHeader.value(column); }
    // Replaces an existing title, or adds it through Add_Header(title, column).
    void setHeader(int column, const QString &title);
};

// Grey levels of the rows 0 .. h of a band h pixels high: 255 at the top,
// down by 31 / (h / 2) per row to the middle row, then up again; computed in
// 32-bit floating point. A band lower than 2 pixels uses the step 31 (the
// step would divide by zero); levels are kept within 0 .. 255.
QVector<int> HeaderShading(int h);

// Separator positions and text positions of the columns (for tests and the
// painter): x of each column's left edge.
QVector<int> HeaderColumnLefts(const QVector<int> &widths);

class ListBoxHeaderBase : public QWidget {
    Q_OBJECT
public:
    explicit ListBoxHeaderBase(QWidget *parent, bool boldSmaller);

    // The header follows this list box from now on; repaints at once.
    void Attach_to_Listbox(QTableView *list);
    QTableView *attachedList() const { return m_list; }

    void Add_Header(const QString &title);
    void Add_Header(const QString &title, int column);
    QString Header(int column) const;
    void setHeader(int column, const QString &title);
    const QStringList &titles() const { return m_titles.xHeader; }

    // Takes the list box's place (done at every paint).
    void alignToList();
    // The actual widths of the list's columns.
    QVector<int> columnWidths() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    HeaderTitles m_titles;

private:
    QPointer<QTableView> m_list;
    bool m_boldSmaller;
};

class ListBoxHeader : public ListBoxHeaderBase {
    Q_OBJECT
public:
    explicit ListBoxHeader(QWidget *parent = nullptr)
        : ListBoxHeaderBase(parent, true)
    {
    }
    // Removes the title at the position (the later ones move down); a
    // position that does not exist changes nothing.
    void Remove_Header(int column);
};

class ListBoxHeader3 : public ListBoxHeaderBase {
    Q_OBJECT
public:
    explicit ListBoxHeader3(QWidget *parent = nullptr)
        : ListBoxHeaderBase(parent, false)
    {
    }
    // Removes all titles, whatever the index.
    void Remove_Header(int index);
    // A negative index throws std::out_of_range and changes nothing.
    QString Header(int index) const;
    void setHeader(int index, const QString &title);
};
