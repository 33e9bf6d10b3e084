// assetgen <assets-dir>: draws every picture and synthesises every sound that
// the game embeds, and writes them under <assets-dir>/pictures and /sounds.
// A picture or sound that is not drawn yet (an empty result) is skipped with
// a message, so a partial run never replaces a good file with nothing.

#include "art_main.h"
#include "art_windows.h"
#include "imagefiles.h"
#include "sounds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using Encoder = std::function<QByteArray(const QImage&)>;

class Writer {
public:
    explicit Writer(const QString& root) : root_(root) {}

    void bytes(const QString& path, const QByteArray& data)
    {
        if (data.isEmpty()) {
            std::fprintf(stderr, "assetgen: %s not made yet, skipped\n", qPrintable(path));
            return;
        }
        // `path` is relative to the root, and so is the folder made for it.
        QFile file(root_.filePath(path));
        if (!root_.mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) ||
            file.write(data) != data.size()) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", qPrintable(file.fileName()));
            failed_ = true;
        }
    }

    void picture(const QString& name, const QImage& image, const Encoder& encode)
    {
        bytes("pictures/" + name, image.isNull() ? QByteArray() : encode(image));
    }

    void icon(const QString& name, const QList<QImage>& images)
    {
        const bool drawn =
            !images.isEmpty() && std::none_of(images.begin(), images.end(),
                                              [](const QImage& image) { return image.isNull(); });
        bytes("pictures/" + name, drawn ? imagefiles::ico16(images) : QByteArray());
    }

    bool failed() const { return failed_; }

private:
    QDir root_;
    bool failed_ = false;
};

void writeMainWindow(Writer& out)
{
    out.picture("Board_picture.bmp", art::boardPicture(), imagefiles::bmp24);
    out.picture("Tile_S.bmp", art::tileS(), imagefiles::bmp24);
    out.picture("Tile_O.bmp", art::tileO(), imagefiles::bmp24);
    out.icon("App_icon.ico", {art::appIcon()});
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i);
        out.picture("Button_plain_" + n + ".gif", art::buttonPlain(i), imagefiles::gif);
        out.picture("Button_hover_" + n + ".gif", art::buttonHover(i), imagefiles::gif);
        out.picture("Button_pressed_" + n + ".gif", art::buttonPressed(i), imagefiles::gif);
    }
}

void writeOtherWindows(Writer& out)
{
    out.picture("Options_picture.gif", art::optionsPicture(), imagefiles::gif);
    out.icon("Options_icon.ico", art::optionsIcon());
    out.picture("Win_picture.bmp", art::winPicture(), imagefiles::bmp24);
    out.picture("Loss_picture.bmp", art::lossPicture(), imagefiles::bmp32);
    out.picture("Draw_picture.bmp", art::drawPicture(), imagefiles::bmp24);
    out.picture("About_picture.bmp", art::aboutPicture(), imagefiles::bmp24);
}

void writeSounds(Writer& out)
{
    out.bytes("sounds/Sound_defeat.wav", sounds::defeat());
    out.bytes("sounds/Sound_click.wav", sounds::click());
    out.bytes("sounds/Sound_end.wav", sounds::end());
}

} // namespace

int main(int argc, char* argv[])
{
    // Lettering needs fonts, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen <assets-dir>\n");
        return 2;
    }
    Writer out(QString::fromLocal8Bit(argv[1]));
    writeMainWindow(out);
    writeOtherWindows(out);
    writeSounds(out);
    return out.failed() ? 1 : 0;
}
