// Writes the program's pictures into a folder, with the resource file that
// lists them: JPEGS/<n>.jpg for the JPEG pictures, BITMAP/<n>.bmp for the
// bitmaps; the program's icon as ICON/voltaro3-editor.png (compiled in) and,
// for the desktop, as icons/hicolor/<size>/apps/ (PNG sizes and SVG). "--preview DIR" also writes PNG copies
// and a contact sheet of the animation over the background.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>
#include <cstdio>

#include "Icon.h"
#include "Pictures.h"

namespace {

// Resource numbers of the ten animation frames, in frame order, so frame 0 becomes BITMAP/284.bmp.
constexpr int kFrameIds[10] = {284, 285, 287, 288, 289, 290, 291, 292, 293, 294};
// Columns 0 and 1 of each row are where that frame is drawn on the 640 × 480 background in the
// contact sheet.
constexpr int kFrames[10][4] = {{236, 116, 400, 289}, {221, 144, 327, 262}, {234, 224, 192, 184},
                                {224, 290, 160, 125}, {185, 338, 201, 99},  {184, 356, 198, 81},
                                {127, 228, 172, 196}, {96, 171, 157, 207},  {41, 126, 201, 212},
                                {4, 113, 282, 171}};

// Saves image as format; on failure prints the path and returns false. A quality of -1 leaves the
// format's default.
bool Save(const QImage& image, const QString& path, const char* format, int quality = -1) {
    if (image.save(path, format, quality)) return true;
    std::fprintf(stderr, "v3gfx: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Created first, since QImage painting and drawText need a GUI application.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: v3gfx OUTDIR [--preview DIR]\n");
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    // A preview folder is taken only when argv[2] is exactly "--preview" and a folder follows it.
    QString preview = argc >= 4 && QString(argv[2]) == "--preview" ? QString::fromLocal8Bit(argv[3]) : QString();
    // Exits with 1 when a picture folder can't be made.
    if (!out.mkpath("JPEGS") || !out.mkpath("BITMAP") || !out.mkpath("ICON")) return 1;

    struct Entry {
        QString name;
        QImage image;
        const char* format;
    };
    // The background is both saved as JPEG and used as the base of every animation frame.
    QImage background = v3gfx::MainBackground();
    std::vector<Entry> entries = {
        {"JPEGS/325.jpg", background, "JPG"},
        {"JPEGS/316.jpg", v3gfx::DialogBackground(), "JPG"},
        {"JPEGS/477.jpg", v3gfx::ProgressBackground(), "JPG"},
        {"BITMAP/519.bmp", v3gfx::AboutPicture().convertToFormat(QImage::Format_RGB888), "BMP"},
        {"BITMAP/818.bmp", v3gfx::MarkerPicture().convertToFormat(QImage::Format_RGB888), "BMP"},
        {"BITMAP/830.bmp", v3gfx::KitShirt().convertToFormat(QImage::Format_RGB888), "BMP"},
        {"BITMAP/831.bmp", v3gfx::KitShorts().convertToFormat(QImage::Format_RGB888), "BMP"},
        {"BITMAP/832.bmp", v3gfx::KitSock().convertToFormat(QImage::Format_RGB888), "BMP"},
        {"BITMAP/165.bmp", v3gfx::FlagPictures().convertToFormat(QImage::Format_RGB888), "BMP"},
        {"ICON/voltaro3-editor.png", v3gfx::IconPicture(256), "PNG"},
    };
    for (int i = 0; i < 10; ++i)
        entries.push_back({QString("BITMAP/%1.bmp").arg(kFrameIds[i]),
                           v3gfx::AnimationFrame(background, i).convertToFormat(QImage::Format_RGB888), "BMP"});

    bool ok = true;
    // Every entry is tried; one failure clears ok, and quality 92 matters only to the JPEGs.
    for (const auto& e : entries) ok &= Save(e.image, out.filePath(e.name), e.format, 92);

    // The desktop's icon theme: the usual sizes as PNG and the scalable SVG.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QString("icons/hicolor/%1x%1/apps").arg(size);
        ok &= out.mkpath(folder) &&
              Save(v3gfx::IconPicture(size), out.filePath(folder + "/voltaro3-editor.png"), "PNG");
    }
    QFile svg(out.filePath("icons/hicolor/scalable/apps/voltaro3-editor.svg"));
    // The SVG counts as failed if the folder, the open or the write fails, or nothing is written.
    ok &= out.mkpath("icons/hicolor/scalable/apps") && svg.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
          svg.write(v3gfx::IconSvg()) > 0;

    // Only entries are listed, not the icon theme files; failing to open this file exits at once
    // with 1.
    QFile qrc(out.filePath("pictures.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    QTextStream s(&qrc);
    // With the /pictures prefix an entry is found as :/pictures/JPEGS/325.jpg.
    s << "<RCC>\n  <qresource prefix=\"/pictures\">\n";
    for (const auto& e : entries) s << "    <file>" << e.name << "</file>\n";
    s << "  </qresource>\n</RCC>\n";

    if (!preview.isEmpty()) {
        QDir p(preview);
        p.mkpath(".");
        for (const auto& e : entries) {
            QString n = e.name;
            // "BITMAP/284.bmp" becomes "BITMAP_284.png": slashes become underscores and everything
            // from the first dot is replaced.
            Save(e.image, p.filePath(n.replace('/', '_').section('.', 0, 0) + ".png"), "PNG");
        }
        // Contact sheet: every frame at its place over the background.
        QImage sheet(640 * 5, 480 * 2, QImage::Format_RGB32);
        QPainter sp(&sheet);
        for (int i = 0; i < 10; ++i) {
            QImage view = background.copy();
            QPainter vp(&view);
            vp.drawImage(kFrames[i][0], kFrames[i][1], v3gfx::AnimationFrame(background, i));
            vp.setPen(Qt::yellow);
            // Each tile carries its frame number in yellow near its bottom-right corner.
            vp.drawText(600, 470, QString::number(i));
            vp.end();
            sp.drawImage((i % 5) * 640, (i / 5) * 480, view);
        }
        sp.end();
        // Halved to 1600 × 480 with smooth scaling.
        Save(sheet.scaled(sheet.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
             p.filePath("animation_sheet.png"), "PNG");
    }
    // Preview failures don't change the exit code.
    return ok ? 0 : 1;
}
