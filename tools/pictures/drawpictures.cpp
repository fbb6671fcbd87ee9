// Draws the program's own switch pictures into resources/pictures.
// Build and run by hand when a picture is to change:
//   g++ -std=c++20 -fPIC drawpictures.cpp $(pkg-config --cflags --libs Qt6Gui) -o drawpictures
//   QT_QPA_PLATFORM=offscreen ./drawpictures ../../resources/pictures
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

static QImage canvas()
{
    QImage img(20, 20, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QColor frame(110, 110, 110);
    const QColor fill(250, 250, 250);
    const QColor mark(20, 90, 200);

    auto square = [&](bool checked) {
        QImage img = canvas();
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(frame, 1.2));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(3.5, 3.5, 13, 13), 2.5, 2.5);
        if (checked) {
            QPainterPath tick;
            tick.moveTo(6, 10);
            tick.lineTo(9, 13.5);
            tick.lineTo(15, 5.5);
            p.setPen(QPen(mark, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(tick);
        }
        return img;
    };
    auto round = [&](bool filled) {
        QImage img = canvas();
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(frame, 1.2));
        p.setBrush(fill);
        p.drawEllipse(QRectF(3.5, 3.5, 13, 13));
        if (filled) {
            p.setPen(Qt::NoPen);
            p.setBrush(mark);
            p.drawEllipse(QRectF(6.5, 6.5, 7, 7));
        }
        return img;
    };
    // The exit button: a door with an arrow pointing out of it.
    auto exit = [&] {
        QImage img(29, 22, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(frame, 1.4));
        p.setBrush(fill);
        p.drawRect(QRectF(4.5, 2.5, 11, 17));
        p.setPen(QPen(mark, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(10, 11), QPointF(24, 11));
        p.drawLine(QPointF(20, 7), QPointF(24, 11));
        p.drawLine(QPointF(20, 15), QPointF(24, 11));
        return img;
    };
    // The save picture (26 x 26): a database drum with an arrow going in.
    auto dataInPicture = [&] {
        QImage img(26, 26, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(frame, 1.2));
        p.setBrush(QColor(190, 210, 235));
        p.drawRect(QRectF(5.5, 11.5, 15, 10));
        p.drawEllipse(QRectF(5.5, 18.5, 15, 6));
        p.drawEllipse(QRectF(5.5, 8.5, 15, 6));
        p.setPen(QPen(mark, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(13, 1.5), QPointF(13, 9));
        p.drawLine(QPointF(9.5, 5.5), QPointF(13, 9));
        p.drawLine(QPointF(16.5, 5.5), QPointF(13, 9));
        return img;
    };
    // The red marker of a chosen class button.
    auto redMarker = [&] {
        QImage img(12, 12, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 0, 0));
        p.drawEllipse(QRectF(1, 1, 10, 10));
        return img;
    };
    // The arrow from a source block to its target (22 x 16).
    auto pfeil = [&] {
        QImage img(22, 16, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(mark);
        QPainterPath arrow;
        arrow.moveTo(2, 6);
        arrow.lineTo(12, 6);
        arrow.lineTo(12, 2);
        arrow.lineTo(20, 8);
        arrow.lineTo(12, 14);
        arrow.lineTo(12, 10);
        arrow.lineTo(2, 10);
        arrow.closeSubpath();
        p.drawPath(arrow);
        return img;
    };
    // The question mark of the print-problems note (25 x 25).
    auto frage = [&] {
        QImage img(25, 25, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(mark.darker(130), 1.2));
        p.setBrush(mark);
        p.drawEllipse(QRectF(1.5, 1.5, 22, 22));
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(17);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(1.5, 1.5, 22, 22), Qt::AlignCenter, QStringLiteral("?"));
        return img;
    };
    // The calendar sheet behind the day number of a date button (26 x 21).
    auto kalender = [&] {
        QImage img(26, 21, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(frame, 1.0));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(1.5, 2.5, 23, 17), 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(215, 40, 40));
        p.drawRect(QRectF(2, 3, 22, 4));
        p.setPen(QPen(frame, 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 1), QPointF(7, 4.5));
        p.drawLine(QPointF(19, 1), QPointF(19, 4.5));
        return img;
    };
    // A text sheet with an arrow going in (loading) or coming out (saving);
    // with margin lines for the saved print margins (24 x 28).
    auto textblatt = [&](bool hinein, bool raender) {
        QImage img(24, 28, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(frame, 1.2));
        p.setBrush(fill);
        QPainterPath blatt;
        blatt.moveTo(3.5, 9.5);
        blatt.lineTo(15.5, 9.5);
        blatt.lineTo(20.5, 14.5);
        blatt.lineTo(20.5, 26.5);
        blatt.lineTo(3.5, 26.5);
        blatt.closeSubpath();
        p.drawPath(blatt);
        p.setPen(QPen(QColor(150, 150, 150), 1.0));
        for (int y = 16; y <= 24; y += 3)
            p.drawLine(QPointF(raender ? 8 : 6, y + 0.5), QPointF(18, y + 0.5));
        if (raender) {
            p.setPen(QPen(QColor(0, 128, 64), 1.0, Qt::DashLine));
            p.drawLine(QPointF(6.5, 11), QPointF(6.5, 25));
            p.drawLine(QPointF(5, 13.5), QPointF(19, 13.5));
        }
        p.setPen(QPen(mark, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(12, 1.5), QPointF(12, 9.5));
        if (hinein) {
            p.drawLine(QPointF(8.5, 6), QPointF(12, 9.5));
            p.drawLine(QPointF(15.5, 6), QPointF(12, 9.5));
        } else {
            p.drawLine(QPointF(8.5, 5), QPointF(12, 1.5));
            p.drawLine(QPointF(15.5, 5), QPointF(12, 1.5));
        }
        return img;
    };
    // The round arrow button pointing down ('u'), right ('r') or left ('l') (20 x 20).
    auto pfeilKnopf = [&](char richtung) {
        QImage img = canvas();
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(frame, 1.2));
        p.setBrush(fill);
        p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
        p.setPen(Qt::NoPen);
        p.setBrush(mark);
        QPainterPath a;
        if (richtung == 'r') {
            a.moveTo(8, 6);
            a.lineTo(8, 14);
            a.lineTo(14, 10);
        } else if (richtung == 'l') {
            a.moveTo(12, 6);
            a.lineTo(12, 14);
            a.lineTo(6, 10);
        } else {
            a.moveTo(6, 8);
            a.lineTo(14, 8);
            a.lineTo(10, 14);
        }
        a.closeSubpath();
        p.drawPath(a);
        return img;
    };
    bool ok = exit().save(dir + QStringLiteral("/Exit.png"))
              && pfeil().save(dir + QStringLiteral("/r1.png"))
              && pfeilKnopf('u').save(dir + QStringLiteral("/ArrowButtonOmin.png"))
              && pfeilKnopf('r').save(dir + QStringLiteral("/ArrowButtonRmin.png"))
              && pfeilKnopf('l').save(dir + QStringLiteral("/ArrowButtonLmin.png"))
              && frage().save(dir + QStringLiteral("/Frage.png"))
              && kalender().save(dir + QStringLiteral("/Datum4.png"))
              && textblatt(true, false).save(dir + QStringLiteral("/txtin.png"))
              && textblatt(false, false).save(dir + QStringLiteral("/txtout.png"))
              && textblatt(false, true).save(dir + QStringLiteral("/txtoutPref.png"))
              && dataInPicture().save(dir + QStringLiteral("/DataIn.png"))
              && redMarker().save(dir + QStringLiteral("/sehrrot.png"))
              && square(false).save(dir + QStringLiteral("/ButtonQuadr.png"))
              && square(true).save(dir + QStringLiteral("/ButtonQuadrChecked.png"))
              && round(true).save(dir + QStringLiteral("/round1.png"))
              && round(false).save(dir + QStringLiteral("/round2.png"));
    return ok ? 0 : 1;
}
