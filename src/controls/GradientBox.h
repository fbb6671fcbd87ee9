#pragma once
// A clickable box painted with a two-colour gradient and a centred one-line
// caption. Hover and pressed looks; Click on every release after a press.

#include <QColor>
#include <QWidget>

class GradientBox : public QWidget {
    Q_OBJECT
public:
    explicit GradientBox(QWidget *parent = nullptr);

    QColor Color1{0x66, 0x66, 0x66};
    QColor Color2{0xCC, 0xCC, 0xCC};
    int FillOrientation = 0;   // 0 top to bottom, 1 left to right, other: none
    QString TextFont = QStringLiteral("Gill Sans");
    int TextSize = 0;          // 0: default size
    QColor TextColor{0xFF, 0xFF, 0xFF};
    int BoxType = 0;           // 0 rounded, 1 square, other: caption only

    QString text() const { return m_text; }
    void setText(const QString &text);
    int defaultFill() const { return m_defaultFill; }
    void setDefaultFill(int fill);
    // Set TextColor and repaint.
    void setTextColor(const QColor &c);

    // Colours A and B of the preset (before the mouse state is applied).
    void colors(QColor *a, QColor *b) const;

Q_SIGNALS:
    void Click(int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_text = QStringLiteral("\"Untitled\"");
    int m_defaultFill = 0;
    bool m_enter = false;
    bool m_down = false;
};
