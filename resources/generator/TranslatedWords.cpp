/*
 * Collects the translated words of the pictures from the catalogues. ReadEveryCatalogue picks the
 * files by name and passes each to ReadTranslatedWords, which walks through the XML and remembers
 * the current context, source and translation until the message ends, when Picture turns the
 * source text into a picture's name. The words keep their "&" marks; Unmarked takes them out
 * later, for whoever draws or measures the text.
 */
#include "TranslatedWords.h"

#include "ArtWords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <stdexcept>

namespace {

const QString FilePrefix = QStringLiteral("marvolet_");

QString Picture(const QString& source)
{
    // The source must equal the English text exactly, "&" marks included. If two pictures had the
    // same text, the first would get the translation.
    for (const TArtWord& word : ArtWords)
        if (source == QLatin1String(word.Text))
            return QString::fromLatin1(word.Picture);
    return {};
}

}  // namespace

TTranslatedWords ReadTranslatedWords(const QString& catalogueFile)
{
    QFile file(catalogueFile);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + catalogueFile.toStdString());
    TTranslatedWords words;
    // "marvolet_pt_BR.ts" gives "pt_BR"; the name is expected to start with the prefix, which is
    // cut off by length alone.
    words.Language = QFileInfo(catalogueFile).completeBaseName().mid(FilePrefix.size());
    QXmlStreamReader xml(&file);
    QString context, source, translation;
    bool finished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"context")
                context.clear();
            else if (xml.name() == u"name")
                context = xml.readElementText();
            else if (xml.name() == u"message") {
                // Cleared for each message, so that one without a translation does not take over
                // that of the message before.
                source.clear();
                translation.clear();
                finished = false;
            } else if (xml.name() == u"source")
                source = xml.readElementText();
            else if (xml.name() == u"translation") {
                // An unfinished or obsolete translation is no word yet.
                finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
                // By default readElementText raises an error on a nested element; this way its
                // text is included.
                translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == u"message" && context == QLatin1String(ArtWordsContext)
                   && finished && !translation.isEmpty()) {
            // Messages of the context that belong to no picture are passed over; a later message
            // for the same picture replaces the earlier one.
            if (const QString picture = Picture(source); !picture.isEmpty())
                words.Words.insert(picture, translation);
        }
    }
    // An XML error also ends the loop, so it has to be told apart from the normal end here, before
    // half-read words are returned.
    if (xml.hasError())
        throw std::runtime_error(catalogueFile.toStdString() + ": " + xml.errorString().toStdString());
    return words;
}

QList<TTranslatedWords> ReadEveryCatalogue(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        throw std::runtime_error("no catalogue folder " + folder.toStdString());
    QList<TTranslatedWords> all;
    for (const QString& name : dir.entryList({FilePrefix + QStringLiteral("*.ts")}, QDir::Files, QDir::Name))
        if (name != FilePrefix + QStringLiteral("en.ts"))
            all << ReadTranslatedWords(dir.filePath(name));
    return all;
}

TUnmarked Unmarked(const QString& text)
{
    TUnmarked unmarked;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "S&ave && go" becomes "Save & go" with index 1 marked. An "&" at the very end has
        // nothing to mark and stays in the text.
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
            // The length so far is the index the letter is about to get in the text without marks.
            if (text[i] != u'&')
                unmarked.Marked << unmarked.Text.size();
        }
        unmarked.Text += text[i];
    }
    return unmarked;
}
