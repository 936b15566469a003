/*
 * Wraps Qt's non-native file dialog as an open dialog that remembers the last confirmed file name
 * and takes its starting folder as file-system bytes. Execute either consumes a pending test name
 * or runs the dialog modally. It decodes the folder on the way in and encodes the chosen path back
 * to bytes on the way out.
 */
#include "ui/file_dialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// This is shared by every dialog and used only once, because Execute clears it before returning.
std::optional<QString> nextFileName;

}  // namespace

OpenDialog::OpenDialog(QWidget* parent) : QFileDialog(parent) {
    setOption(QFileDialog::DontUseNativeDialog, true);
    setOption(QFileDialog::HideNameFilterDetails, true);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::AnyFile);  // no check that a typed file exists
    setNameFilters(Filters());
    selectNameFilter(Filters().first());
    setDirectory(QDir::homePath());
}

const QStringList& OpenDialog::Filters() {
    static const QStringList filters = {QStringLiteral("UTEngine.ini (UTEngine.ini)"), QStringLiteral("*.ini (*.ini)"),
                                        QStringLiteral("All (*)")};
    return filters;
}

void OpenDialog::SetInitialDir(const std::string& folder) { initialDir_ = folder; }

void OpenDialog::setNextFileName(const QString& fileName) { nextFileName = fileName; }

std::optional<std::string> OpenDialog::Execute() {
    if (nextFileName) {
        const QString name = *nextFileName;
        nextFileName.reset();
        if (name.isEmpty()) return std::nullopt;
        return QFile::encodeName(name).toStdString();
    }
    // The folder is applied only when it exists as a directory. Otherwise the dialog keeps its
    // current folder, which is the home folder at first.
    if (!initialDir_.empty()) {
        const QString folder = QFile::decodeName(QByteArray::fromStdString(initialDir_));
        if (QFileInfo(folder).isDir()) setDirectory(folder);
    }
    if (!lastConfirmedName_.isEmpty()) selectFile(lastConfirmedName_);
    if (exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    // Only the file name is kept, so the next run preselects it in whichever folder it opens in.
    lastConfirmedName_ = QFileInfo(chosen.first()).fileName();
    return QFile::encodeName(QDir::toNativeSeparators(chosen.first())).toStdString();
}
