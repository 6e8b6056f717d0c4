#include "output/checked_write.h"

#include <QSaveFile>

bool WriteFileChecked(const QString &path, const WriteBody &writeBody, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    QString bodyError;
    const bool bodyWritten = writeBody(file, &bodyError);
    // commit() does not look at a failed final flush, so flush and check first:
    // otherwise a cut-off file on a full disk would replace the user's picture.
    const bool flushed = bodyWritten && file.flush();
    if (!bodyWritten || !flushed || file.error() != QFileDevice::NoError) {
        *error = file.error() != QFileDevice::NoError || bodyError.isEmpty() ? file.errorString() : bodyError;
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
