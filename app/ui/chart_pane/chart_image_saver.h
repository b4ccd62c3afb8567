#pragma once
// Saving the chart's picture as an image file: the formats offered, the
// extension of the chosen one, the overwrite question for the final name and
// a clear message when the file cannot be written.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QWidget;

namespace halvo::ui {

// One entry of the save dialog's type list.
struct ChartImageFormat {
    QString filter;         // "PNG (*.png)"
    QString extension;      // ".png"
    QByteArray writerName;  // "png"
};

// BMP, JPEG, TIFF and PNG, in this order, as far as an image writer exists.
std::vector<ChartImageFormat> chartImageFormats();

// The path with the extension appended when its file name (not a folder)
// holds no '.'.
QString withDefaultExtension(const QString& path, const QString& extension);

// The questions the save asks the user; replaced in tests.
class IChartImageSaveDialogs {
public:
    virtual ~IChartImageSaveDialogs() = default;
    struct Choice {
        QString path;
        int filterIndex = 0;  // into the given filters
    };
    // The typed path and the chosen type, or nothing on Cancel.
    virtual std::optional<Choice> askSavePath(QWidget* parent, const QStringList& filters) = 0;
    // Whether an existing file may be replaced.
    virtual bool confirmOverwrite(QWidget* parent, const QString& path) = 0;
};

// The file dialog and question box of the platform.
class ChartImageSaveDialogs : public IChartImageSaveDialogs {
public:
    std::optional<Choice> askSavePath(QWidget* parent, const QStringList& filters) override;
    bool confirmOverwrite(QWidget* parent, const QString& path) override;
};

// Asks for a file and writes the image in the chosen format, whatever the
// typed name ends with; a failed write shows "Unable to create file." and
// leaves an existing file as it was. False on Cancel or failure.
bool saveChartImage(const QImage& image, QWidget* parent, IChartImageSaveDialogs& dialogs);

}  // namespace halvo::ui
