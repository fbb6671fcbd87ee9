#pragma once
// A filled rectangle with rounded corners (rules and highlight frames).

#include <QColor>
#include <QWidget>

class RoundRectangle : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(int cornerWidth READ cornerWidth WRITE setCornerWidth)
public:
    explicit RoundRectangle(QWidget *parent = nullptr) : QWidget(parent) {}

    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor &c)
    {
        m_fill = c;
        update();
    }
    QColor borderColor() const { return m_border; }
    void setBorderColor(const QColor &c) { m_border = c; }
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int w) { m_borderWidth = w; }
    int cornerWidth() const { return m_corner; }
    void setCornerWidth(int c) { m_corner = c; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill{0, 0, 0};
    QColor m_border{0, 0, 0};
    int m_borderWidth = 0;
    int m_corner = 16;
};
