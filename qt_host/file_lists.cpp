/*
 * Reads the entries of drive, directory and file lists from the file system, afresh at each call.
 * The control's kind picks the lister, and its text is the path for directories and files. An
 * empty or missing path gives an empty list.
 */
#include "qt_host/file_lists.h"

#include <QDir>
#include <QStorageInfo>

namespace vexio::inline qt_host {

namespace {

std::vector<std::string> to_strings(const QStringList& list) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(list.size()));
    for (const QString& s : list)
        out.push_back(s.toStdString());
    return out;
}

std::vector<std::string> drives() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Volumes that are not ready are left out, and a root mounted twice is listed once.
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots.append(volume.rootPath());
    }
    roots.sort();
    return to_strings(roots);
}

std::vector<std::string> directories(const std::string& path) {
    QDir dir(QString::fromStdString(path));
    // QDir takes an empty path for the current directory, hence the separate test.
    if (path.empty() || !dir.exists()) return {};
    // ".." stays in as the way up, except at a root, which has no parent.
    QStringList names = dir.entryList(QDir::Dirs | QDir::NoDot, QDir::Name | QDir::IgnoreCase);
    if (dir.isRoot()) names.removeAll(QStringLiteral(".."));
    return to_strings(names);
}

std::vector<std::string> files(const std::string& path, const std::string& pattern) {
    QDir dir(QString::fromStdString(path));
    if (path.empty() || !dir.exists()) return {};
    // "*.txt; *.dat" becomes two filters, and a file matching either is listed. Trimming removes
    // the space after the semicolon, which would otherwise be part of the pattern.
    QStringList filters =
        QString::fromStdString(pattern).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& f : filters)
        f = f.trimmed();
    if (filters.isEmpty()) filters.append(QStringLiteral("*"));
    return to_strings(dir.entryList(filters, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

}  // namespace

std::vector<std::string> file_list_entries(const Control& c) {
    switch (c.kind) {
        case ControlKind::DriveList:
            return drives();
        case ControlKind::DirList:
            return directories(c.text);
        case ControlKind::FileList:
            return files(c.text, c.pattern);
        default:
            return {};
    }
}

}  // namespace vexio::inline qt_host
