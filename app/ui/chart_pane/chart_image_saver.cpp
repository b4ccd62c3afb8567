#include "app/ui/chart_pane/chart_image_saver.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QMessageBox>
#include <array>

#include "app/core/atomic_file_writer.h"
#include "app/core/message_notifier.h"
#include "app/core/string_resources.h"
#include "app/ui/widgets/message_box.h"

namespace halvo::ui {

std::vector<ChartImageFormat> chartImageFormats()
{
    static const std::array<ChartImageFormat, 4> kCandidates{{
        {QStringLiteral("BMP (*.bmp)"), QStringLiteral(".bmp"), "bmp", {QStringLiteral("bmp")}},
        {QStringLiteral("JPEG (*.jpg *.jpeg)"), QStringLiteral(".jpg"), "jpeg",
         {QStringLiteral("jpg"), QStringLiteral("jpeg")}},
        {QStringLiteral("TIFF (*.tiff *.tif)"), QStringLiteral(".tiff"), "tiff",
         {QStringLiteral("tiff"), QStringLiteral("tif")}},
        {QStringLiteral("PNG (*.png)"), QStringLiteral(".png"), "png", {QStringLiteral("png")}},
    }};
    const QList<QByteArray> writers = QImageWriter::supportedImageFormats();
    std::vector<ChartImageFormat> formats;
    for (const ChartImageFormat& candidate : kCandidates)
        if (writers.contains(candidate.writerName))
            formats.push_back(candidate);
    return formats;
}

QString withDefaultExtension(const QString& path, const QString& extension)
{
    const qsizetype separator = path.lastIndexOf(QLatin1Char('/'));
    const QStringView fileName = QStringView(path).mid(separator + 1);
    return fileName.contains(QLatin1Char('.')) ? path : path + extension;
}

const ChartImageFormat* formatForFileName(const QString& path, int filterIndex,
                                          const std::vector<ChartImageFormat>& formats)
{
    const QString suffix = QFileInfo(path).suffix();
    for (const ChartImageFormat& format : formats)
        if (!suffix.isEmpty() && format.suffixes.contains(suffix, Qt::CaseInsensitive))
            return &format;
    if (filterIndex < 0 || filterIndex >= static_cast<int>(formats.size()))
        return nullptr;
    return &formats[static_cast<std::size_t>(filterIndex)];
}

std::optional<IChartImageSaveDialogs::Choice> ChartImageSaveDialogs::askSavePath(QWidget* parent,
                                                                                 const QStringList& filters)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The question is asked for the final name, once the extension is added.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return Choice{dialog.selectedFiles().constFirst(),
                  static_cast<int>(filters.indexOf(dialog.selectedNameFilter()))};
}

bool ChartImageSaveDialogs::confirmOverwrite(QWidget* parent, const QString& path)
{
    const QString question = QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                                 .arg(QFileInfo(path).fileName());
    return Helper::MessageBox(parent, question, core::LoadResString(core::stringid::kApplicationTitle),
                              QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

bool saveChartImage(const QImage& image, QWidget* parent, IChartImageSaveDialogs& dialogs)
{
    const std::vector<ChartImageFormat> formats = chartImageFormats();
    QStringList filters;
    for (const ChartImageFormat& format : formats)
        filters.append(format.filter);
    const auto choice = dialogs.askSavePath(parent, filters);
    if (!choice || choice->path.isEmpty() || choice->filterIndex < 0 ||
        choice->filterIndex >= static_cast<int>(formats.size()))
        return false;
    const QString path =
        withDefaultExtension(choice->path, formats[static_cast<std::size_t>(choice->filterIndex)].extension);
    // A name typed with an offered image extension gets the format it names.
    const ChartImageFormat& format = *formatForFileName(path, choice->filterIndex, formats);
    if (QFileInfo::exists(path) && !dialogs.confirmOverwrite(parent, path))
        return false;

    // The picture is encoded in memory first; the file writer then checks
    // every write and the sync to disk before the file is replaced.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter imageWriter(&buffer, format.writerName);
    bool written = imageWriter.write(image.convertToFormat(QImage::Format_RGB32));
    core::AtomicFileWriter file;
    written = written && file.open(path);
    if (written && !(file.write(encoded.constData(), encoded.size()) && file.commit())) {
        file.cancel();
        written = false;
    }
    if (!written)
        core::showMessage(core::LoadResString(core::stringid::kUnableToCreateFile),
                          core::LoadResString(core::stringid::kErrorCaption), core::MessageIcon::Error);
    return written;
}

}  // namespace halvo::ui
