// Draws the About box's logo, logo.png: a shield with a red and a white stone before it. Run by hand when
// the picture changes (cmake --build build --target draw-logo && build/ui/draw-logo ui/logo/logo.png);
// the program itself only reads the PNG from its resources. With --icon SIZE it draws the same picture
// centred on a square, the program's icon for the desktop (packaging/icons/).

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>
#include <cstdlib>

namespace {

// Drawn at twice the size the box shows, which is 153 x 87 pixels at 96 dpi.
constexpr int kWidth = 306;
constexpr int kHeight = 174;

QPainterPath shieldPath(const QRectF& box) {
    QPainterPath path;
    const qreal l = box.left();
    const qreal r = box.right();
    const qreal t = box.top();
    const qreal b = box.bottom();
    const qreal mid = box.center().x();
    path.moveTo(l, t + box.height() * 0.08);
    path.quadTo(mid, t - box.height() * 0.04, r, t + box.height() * 0.08);
    path.lineTo(r, t + box.height() * 0.45);
    path.cubicTo(r, t + box.height() * 0.75, mid + box.width() * 0.2, b - box.height() * 0.08, mid, b);
    path.cubicTo(mid - box.width() * 0.2, b - box.height() * 0.08, l, t + box.height() * 0.75, l,
                 t + box.height() * 0.45);
    path.closeSubpath();
    return path;
}

void drawShield(QPainter& painter) {
    const QRectF box(70, 8, 120, 158);
    const QPainterPath outer = shieldPath(box);
    painter.setPen(QPen(QColor(0xc8, 0x9b, 0x2c), 6));
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, QColor(0x2a, 0x4d, 0x9b));
    fill.setColorAt(1, QColor(0x12, 0x24, 0x52));
    painter.setBrush(fill);
    painter.drawPath(outer);

    // A chevron across the shield, and a star above it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xc8, 0x9b, 0x2c));
    QPainterPath chevron;
    chevron.moveTo(box.left() + 10, box.top() + 92);
    chevron.lineTo(box.center().x(), box.top() + 62);
    chevron.lineTo(box.right() - 10, box.top() + 92);
    chevron.lineTo(box.right() - 10, box.top() + 108);
    chevron.lineTo(box.center().x(), box.top() + 78);
    chevron.lineTo(box.left() + 10, box.top() + 108);
    chevron.closeSubpath();
    painter.drawPath(chevron.intersected(outer));

    QPainterPath star;
    const QPointF centre(box.center().x(), box.top() + 36);
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? 20 : 8;
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    painter.setBrush(QColor(0xf4, 0xf1, 0xe8));
    painter.drawPath(star);
}

void drawStone(QPainter& painter, const QPointF& centre, qreal rx, qreal ry, const QColor& light,
               const QColor& dark, const QColor& rim) {
    QRadialGradient shade(centre + QPointF(-rx * 0.35, -ry * 0.45), rx * 1.3);
    shade.setColorAt(0, light);
    shade.setColorAt(1, dark);
    painter.setBrush(shade);
    painter.setPen(QPen(rim, 3));
    painter.drawEllipse(centre, rx, ry);
    // A highlight, so the stones read as polished.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawEllipse(centre + QPointF(-rx * 0.38, -ry * 0.42), rx * 0.28, ry * 0.18);
}

}  // namespace

void drawLogo(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    drawShield(painter);
    drawStone(painter, {86, 128}, 46, 34, QColor(0xff, 0x7a, 0x6e), QColor(0xa3, 0x10, 0x10),
              QColor(0x5c, 0x08, 0x08));
    drawStone(painter, {220, 128}, 46, 34, QColor(0xff, 0xff, 0xff), QColor(0xc9, 0xc6, 0xbd),
              QColor(0x6e, 0x6a, 0x60));
}

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const bool icon = argc == 4 && QString::fromLocal8Bit(argv[1]) == "--icon";
    if (argc != 2 && !icon) {
        std::fprintf(stderr, "usage: draw-logo OUTPUT.png | draw-logo --icon SIZE OUTPUT.png\n");
        return 2;
    }
    const int side = icon ? std::atoi(argv[2]) : 0;
    if (icon && (side < 16 || side > 1024)) {
        std::fprintf(stderr, "draw-logo: an icon is 16 to 1024 pixels square\n");
        return 2;
    }
    // The icon is drawn on a square as wide as the logo and scaled as a whole, so it keeps every line.
    QImage image(kWidth, icon ? kWidth : kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (icon) {
        painter.translate(0, (kWidth - kHeight) / 2.0);
    }
    drawLogo(painter);
    painter.end();
    if (icon) {
        image = image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image.save(QString::fromLocal8Bit(argv[icon ? 3 : 1])) ? 0 : 1;
}
