#pragma once
// A clickable box painted by the program: a two-colour gradient in a rounded
// box with an inner frame (BoxType 0) or a square box with a double frame
// (BoxType 1), with a centred one-line caption. Hover swaps the colours,
// pressing inverts them; Click is raised on every release that follows a
// press on the box, wherever the pointer then is.

#include <QColor>
#include <QWidget>

#include <utility>

class GradientBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(int DefaultFill READ DefaultFill WRITE setDefaultFill)
    Q_PROPERTY(int BoxType MEMBER BoxType)
    Q_PROPERTY(int FillOrientation MEMBER FillOrientation)
    Q_PROPERTY(QColor Color1 READ color1 WRITE setColor1)
    Q_PROPERTY(QColor Color2 READ color2 WRITE setColor2)
    Q_PROPERTY(QColor TextColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QString TextFont MEMBER TextFont)
    Q_PROPERTY(int TextSize MEMBER TextSize)
public:
    explicit GradientBox(QWidget *parent = nullptr);

    QRgb Color1 = 0x666666;
    QRgb Color2 = 0xCCCCCC;
    int FillOrientation = 0;
    QString TextFont = QStringLiteral("Gill Sans");
    int TextSize = 0;
    QRgb TextColor = 0xFFFFFF;
    int BoxType = 0;

    QString Text() const { return mText; }
    void setText(const QString &text);
    int DefaultFill() const { return mDefaultFill; }
    void setDefaultFill(int fill);

    bool isHover() const { return mEnter; }
    bool isDown() const { return mDown; }

    // Colours A (gradient start) and B (gradient end and inner frame) of a
    // preset, then adjusted to the mouse state.
    static std::pair<QRgb, QRgb> GetColors(int defaultFill, QRgb color1, QRgb color2);
    static std::pair<QRgb, QRgb> GetStatusColors(std::pair<QRgb, QRgb> colors, bool enter, bool down);

Q_SIGNALS:
    void Click(int x, int y);
    void Paint(QPainter *g);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor color1() const { return QColor(Color1); }
    void setColor1(const QColor &c) { Color1 = c.rgb(); }
    QColor color2() const { return QColor(Color2); }
    void setColor2(const QColor &c) { Color2 = c.rgb(); }
    QColor textColor() const { return QColor(TextColor); }
    void setTextColor(const QColor &c) { TextColor = c.rgb(); }

    void PaintRoundBox(QPainter &g, QRgb a, QRgb b);
    void PaintBox(QPainter &g, QRgb a, QRgb b);
    void PaintText(QPainter &g);

    int mDefaultFill = 0;
    bool mEnter = false;
    QString mText = QStringLiteral("\"Untitled\"");
    bool mDown = false;
};
