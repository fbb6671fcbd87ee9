#include "controls/ListBoxHeader.h"

#include <QHeaderView>
#include <QPainter>

#include <cmath>
#include <stdexcept>

void HeaderTitles::Add_Header(const QString &title, int column)
{
    while (xHeader.size() < column)
        xHeader.append(QString());
    xHeader.append(title);
}

void HeaderTitles::setHeader(int column, const QString &title)
{
    if (column >= 0 && column < xHeader.size())
        xHeader[column] = title;
    else
        Add_Header(title, column);
}

QVector<int> HeaderShading(int h)
{
    QVector<int> levels;
    if (h < 0)
        return levels;
    const int half = h / 2;
    float step = half > 0 ? float(31.0 / double(half)) : 31.0f;
    float m = 255.0f;
    const int middle = int(std::floor(h / 2.0));
    levels.reserve(h + 1);
    for (int row = 0; row <= h; ++row) {
        levels.append(qBound(0, int(m), 255));
        if (row == middle)
            step = -step;
        m = m - step;
    }
    return levels;
}

QVector<int> HeaderColumnLefts(const QVector<int> &widths)
{
    QVector<int> lefts;
    int left = 0;
    for (int w : widths) {
        lefts.append(left);
        left += w;
    }
    return lefts;
}

ListBoxHeaderBase::ListBoxHeaderBase(QWidget *parent, bool boldSmaller)
    : QWidget(parent)
    , m_boldSmaller(boldSmaller)
{
}

void ListBoxHeaderBase::Attach_to_Listbox(QTableView *list)
{
    m_list = list;
    repaint();
}

void ListBoxHeaderBase::Add_Header(const QString &title)
{
    m_titles.Add_Header(title);
    repaint();
}

void ListBoxHeaderBase::Add_Header(const QString &title, int column)
{
    // Each appended text repaints, as the titles are built one by one.
    while (m_titles.xHeader.size() < column) {
        m_titles.xHeader.append(QString());
        repaint();
    }
    m_titles.xHeader.append(title);
    repaint();
}

QString ListBoxHeaderBase::Header(int column) const
{
    return m_titles.Header(column);
}

void ListBoxHeaderBase::setHeader(int column, const QString &title)
{
    if (column >= 0 && column < m_titles.xHeader.size()) {
        m_titles.xHeader[column] = title;
        repaint();
    } else {
        Add_Header(title, column);
    }
}

QVector<int> ListBoxHeaderBase::columnWidths() const
{
    QVector<int> widths;
    if (!m_list || !m_list->model())
        return widths;
    const int n = m_list->model()->columnCount();
    for (int i = 0; i < n; ++i)
        widths.append(m_list->isColumnHidden(i) ? 0 : m_list->columnWidth(i));
    return widths;
}

void ListBoxHeaderBase::alignToList()
{
    if (!m_list)
        return;
    const QRect lg = m_list->geometry();
    const int h = m_list->verticalHeader()->defaultSectionSize();
    const QRect target(lg.left(), lg.top() - h + 1, lg.width(), h);
    if (geometry() != target)
        setGeometry(target);
}

void ListBoxHeaderBase::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);   // the header takes no clicks
}

void ListBoxHeaderBase::paintEvent(QPaintEvent *)
{
    if (!m_list)
        return;
    alignToList();
    QPainter g(this);
    QFont f = m_list->font();
    if (m_boldSmaller) {
        if (f.pointSize() > 1)
            f.setPointSize(f.pointSize() - 1);
        else if (f.pixelSize() > 1)
            f.setPixelSize(f.pixelSize() - 1);   // a font given in pixels
        f.setBold(true);
    }
    g.setFont(f);
    const int w = width();
    const int h = height();
    g.fillRect(0, 0, w, h, QColor(232, 232, 232));
    const QVector<int> shades = HeaderShading(h);
    for (int row = 0; row < shades.size(); ++row) {
        g.setPen(QColor(shades[row], shades[row], shades[row]));
        g.drawLine(0, row, w, row);
    }
    const QColor grid(195, 195, 195);
    g.setPen(grid);
    g.setBrush(Qt::NoBrush);
    g.drawRect(0, 0, w - 1, h - 1);
    const QFontMetrics fm(f);
    const int baseline = int(fm.ascent() + (h - fm.height()) / 2.0);
    const QVector<int> widths = columnWidths();
    const QVector<int> lefts = HeaderColumnLefts(widths);
    for (int i = 0; i < widths.size(); ++i) {
        const int left = lefts[i];
        if (left > 0) {
            g.setPen(grid);
            g.drawLine(left, 0, left, h);
        }
        if (i < m_titles.xHeader.size()) {
            const QString text = m_titles.xHeader.at(i);
            const int tw = fm.horizontalAdvance(text);
            g.setPen(Qt::black);
            g.drawText(int((widths[i] - tw) / 2.0 + left), baseline, text);
            g.setPen(grid);
        }
    }
}

void ListBoxHeader::Remove_Header(int column)
{
    if (column < 0 || column >= m_titles.xHeader.size())
        return;
    m_titles.xHeader.removeAt(column);
    repaint();
}

void ListBoxHeader3::Remove_Header(int)
{
    m_titles.xHeader.clear();
    repaint();
}

QString ListBoxHeader3::Header(int index) const
{
    if (index < 0)
        throw std::out_of_range("ListBoxHeader3::Header: negative index");
    return m_titles.Header(index);
}

void ListBoxHeader3::setHeader(int index, const QString &title)
{
    if (index < 0)
        throw std::out_of_range("ListBoxHeader3::Header: negative index");
    ListBoxHeaderBase::setHeader(index, title);
}
