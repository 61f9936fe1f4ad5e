#include "core/tags/audio_tags.h"

#include <taglib/apetag.h>
#include <taglib/flacfile.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2frame.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/id3v2header.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/opusfile.h>
#include <taglib/tfilestream.h>
#include <taglib/tpropertymap.h>
#include <taglib/vorbisfile.h>
#include <taglib/xiphcomment.h>

#include <QCoreApplication>
#include <array>
#include <string>

#include "core/names/name_parts.h"
#include "core/names/separator.h"
#include "core/names/value_for_name.h"
#include "platform/file_io.h"
#include "platform/file_names.h"
#include "platform/replace_file.h"
#include "platform/sys_error.h"

namespace {

using platform::Failure;
using platform::Result;

class TagsTexts {
    Q_DECLARE_TR_FUNCTIONS(Tags)
};

Failure Truncated() {
    return Failure::OfText(TagsTexts::tr("the file is truncated"));
}
Failure NotWritten() {
    return Failure::OfText(TagsTexts::tr("the tags could not be written"));
}

// Text passes to and from the tag library as UTF-8, which carries every code point, those outside
// the Basic Multilingual Plane included (its wide strings hold UTF-16 units, whatever the width of
// wchar_t). A byte of a name that is not UTF-8 (U+DC80..U+DCFF, see platform/file_names.h) goes
// into a tag as the ISO-8859-1 character of that byte, as in the ID3v1 block.
TagLib::String ToTagText(const QString& text) {
    QString mapped = text;
    for (QChar& c : mapped) {
        if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF)
            c = QChar(char16_t(c.unicode() - 0xDC00));
    }
    const QByteArray utf8 = mapped.toUtf8();
    return TagLib::String(std::string(utf8.constData(), size_t(utf8.size())), TagLib::String::UTF8);
}

QString FromTagText(const TagLib::String& text) {
    const std::string utf8 = text.to8Bit(true);
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Whether the ID3v1 block holds the text as it is: at most 30 characters, each in ISO-8859-1.
bool FitsId3v1(const QString& text) {
    if (text.size() > kId3FieldWidth) return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u > 0xFF && !(u >= 0xDC80 && u <= 0xDCFF)) return false;
    }
    return true;
}

TagKind Id3v2Kind(TagLib::ID3v2::Tag* tag) {
    switch (tag->header()->majorVersion()) {
        case 2:
            return TagKind::Id3v22;
        case 3:
            return TagKind::Id3v23;
        default:
            return TagKind::Id3v24;
    }
}

// The track number a tag holds as text ("7", "1/12"): its leading digits, or 0 (none) when it has
// none or they do not fit in 32 bits. The tag library's own number wraps such a value around
// ("4294967297" would be track 1, "-1" track 4294967295). The properties are those of the tag's
// own kind (the base class makes them from that wrapped number).
template <typename TagType>
unsigned TrackNumber(const TagType* tag) {
    const TagLib::StringList values = tag->properties().value("TRACKNUMBER");
    if (values.isEmpty()) return 0;
    const QString text = FromTagText(values.front()).trimmed();
    qsizetype digits = 0;
    while (digits < text.size() && text[digits] >= u'0' && text[digits] <= u'9') ++digits;
    bool fits = false;
    const unsigned number = text.left(digits).toUInt(&fits);
    return fits ? number : 0;
}

// Tags in the order they are read from; the first holding a title or an artist gives both.
class TagChoice {
  public:
    template <typename TagType>
    void Offer(const TagType* tag, TagKind kind) {
        if (!tag || chosen_) return;
        if (result_.kind == TagKind::None) result_.kind = kind;
        const QString title = FromTagText(tag->title());
        const QString artist = FromTagText(tag->artist());
        if (title.isEmpty() && artist.isEmpty()) return;
        result_ = {title, artist, kind, FromTagText(tag->album()), tag->year(), TrackNumber(tag)};
        chosen_ = true;
    }
    void Offer(const ID3Tag& tag) {
        if (chosen_) return;
        if (result_.kind == TagKind::None) result_.kind = TagKind::Id3v1;
        if (tag.Title.isEmpty() && tag.Artist.isEmpty()) return;
        result_ = {
            tag.Title,          tag.Artist, TagKind::Id3v1, tag.Album, tag.Year.trimmed().toUInt(),
            unsigned(tag.Track)};
        chosen_ = true;
    }
    bool chosen() const { return chosen_; }
    const AudioTags& result() const { return result_; }

  private:
    AudioTags result_;
    bool chosen_ = false;
};

// The ID3v2 header at the start of an MP3 file: the bytes the tag takes, or 0 without one.
qint64 Id3v2Length(const platform::OpenFile& file) {
    char header[10];
    if (file.size() < 10 || file.ReadAt(0, header, 10)) return 0;
    if (QByteArray(header, 3) != "ID3") return 0;
    qint64 size = 0;
    for (int i = 6; i < 10; ++i) size = (size << 7) | (header[i] & 0x7F);
    const bool footer = (header[5] & 0x10) != 0;
    return 10 + size + (footer ? 10 : 0);
}

// One entry per kind of audio file. `read` sees only a regular file where `regularOnly` (the tag
// library would block on a FIFO); `check` runs on the original, open for writing, before `write`
// changes its copy.
struct Container {
    std::array<const char*, 3> extensions;  // lower case, with the dot
    const char* notAudio;  // the failure of a file that its extension names but that is not one
    bool regularOnly;
    Result<AudioTags> (*read)(const Container&, const QString& path);
    Failure (*check)(const Container&, const platform::OpenFile& file, const QString& path);
    Failure (*write)(const Container&, const QString& copy, const QString& title,
                     const QString& artist, bool* appended);
    // The containers read and written through ReadTagLib and WriteTagLib.
    bool (*offer)(TagLib::IOStream* stream, TagChoice& choice);
    bool (*set)(TagLib::IOStream* stream, const QString& title, const QString& artist);
};

Failure NotAudio(const Container& container) {
    return Failure::OfText(TagsTexts::tr(container.notAudio));
}

// MP3: the ID3v1 block is read by its own code (core/tags/id3_tag.h); its failure (a file shorter
// than the block) counts only when no richer tag gives the values.
Result<AudioTags> ReadMpeg(const Container& container, const QString& path) {
    const QByteArray name = platform::EncodeName(path);
    const Result<std::optional<ID3Tag>> id3v1 = ReadID3Tag(path);
    Failure id3v1Failure = id3v1.failure();
    TagChoice choice;
    {
        TagLib::FileStream stream(name.constData(), true);
        TagLib::MPEG::File file(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
        if (file.isValid()) {
            if (file.hasID3v2Tag()) choice.Offer(file.ID3v2Tag(), Id3v2Kind(file.ID3v2Tag()));
            if (file.hasAPETag()) choice.Offer(file.APETag(), TagKind::Ape);
        } else if (!id3v1Failure) {
            id3v1Failure = NotAudio(container);
        }
    }
    if (choice.chosen()) return choice.result();
    if (id3v1Failure) return id3v1Failure;
    if (*id3v1) choice.Offer(**id3v1);
    return choice.result();
}

// Title and artist into each tag of the MP3 file at `copy`; a file without any tag gets an ID3v1
// block (`appended`), and an ID3v2.4 tag when the block cannot hold the text.
Failure WriteMpeg(const Container&, const QString& copy, const QString& title,
                  const QString& artist, bool* appended) {
    const QByteArray name = platform::EncodeName(copy);
    bool hadId3v1 = false;
    {
        const Result<std::optional<ID3Tag>> id3v1 = ReadID3Tag(copy);
        if (!id3v1) return id3v1.failure();
        hadId3v1 = id3v1->has_value();
    }
    bool tagless = false;
    {
        TagLib::MPEG::File file(name.constData(), TagLib::ID3v2::FrameFactory::instance(), false);
        if (!file.isValid() || file.readOnly()) return NotWritten();
        const bool hasId3v2 = file.hasID3v2Tag();
        const bool hasApe = file.hasAPETag();
        tagless = !hasId3v2 && !hasApe && !hadId3v1;
        const bool newId3v2 = tagless && !(FitsId3v1(title) && FitsId3v1(artist));
        int tags = TagLib::MPEG::File::NoTags;
        auto version = TagLib::ID3v2::v4;
        if (hasId3v2 || newId3v2) {
            TagLib::ID3v2::Tag* tag = file.ID3v2Tag(true);
            if (hasId3v2 && tag->header()->majorVersion() == 3) version = TagLib::ID3v2::v3;
            tag->setTitle(ToTagText(title));
            tag->setArtist(ToTagText(artist));
            tags |= TagLib::MPEG::File::ID3v2;
        }
        if (hasApe) {
            file.APETag()->setTitle(ToTagText(title));
            file.APETag()->setArtist(ToTagText(artist));
            tags |= TagLib::MPEG::File::APE;
        }
        // The ID3v1 block is left to the byte-exact code below.
        if (tags != TagLib::MPEG::File::NoTags &&
            !file.save(tags, TagLib::File::StripNone, version, TagLib::File::DoNotDuplicate))
            return NotWritten();
    }
    if (hadId3v1 || tagless) {
        const TagWriteResult id3v1 =
            WriteID3v1(copy, title, artist, tagless ? NewBlock::Append : NewBlock::Refuse);
        if (id3v1.status == TagWriteStatus::Failed) return id3v1.failure;
    }
    *appended = tagless;
    return {};
}

Failure CheckMpeg(const Container& container, const platform::OpenFile& file, const QString& path) {
    if (file.size() < kId3BlockSize)
        return Failure::OfText(TagsTexts::tr("file is shorter than 128 bytes"));
    if (Id3v2Length(file) > file.size()) return Truncated();
    const QByteArray name = platform::EncodeName(path);
    TagLib::FileStream stream(name.constData(), true);
    TagLib::MPEG::File mpeg(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
    // Without a frame of MPEG audio after its tags the file is not an MP3 file, or was cut short
    // inside them: a tag written to it would be written to something else.
    if (!mpeg.isValid() || mpeg.firstFrameOffset() < 0) return NotAudio(container);
    return {};
}

void SetTitleArtist(TagLib::Tag* tag, const QString& title, const QString& artist) {
    tag->setTitle(ToTagText(title));
    tag->setArtist(ToTagText(artist));
}

// The containers the tag library reads whole: each opens its file on the stream, offers its tags
// in the order they are read from (false when the file is not of its kind), and sets title and
// artist in each of them (false when the file was not saved).
bool OfferFlac(TagLib::IOStream* stream, TagChoice& choice) {
    TagLib::FLAC::File file(stream, TagLib::ID3v2::FrameFactory::instance(), false);
    if (!file.isValid()) return false;
    if (file.hasXiphComment()) choice.Offer(file.xiphComment(), TagKind::Vorbis);
    if (file.hasID3v2Tag()) choice.Offer(file.ID3v2Tag(), Id3v2Kind(file.ID3v2Tag()));
    if (file.hasID3v1Tag()) choice.Offer(file.ID3v1Tag(), TagKind::Id3v1);
    return true;
}

bool SetFlac(TagLib::IOStream* stream, const QString& title, const QString& artist) {
    TagLib::FLAC::File file(stream, TagLib::ID3v2::FrameFactory::instance(), false);
    if (!file.isValid() || file.readOnly()) return false;
    SetTitleArtist(file.xiphComment(true), title, artist);
    if (file.hasID3v2Tag()) SetTitleArtist(file.ID3v2Tag(), title, artist);
    if (file.hasID3v1Tag()) SetTitleArtist(file.ID3v1Tag(), title, artist);
    return file.save();
}

// Ogg Vorbis and Opus hold one Vorbis comment.
template <class File>
bool OfferOgg(TagLib::IOStream* stream, TagChoice& choice) {
    File file(stream, false);
    if (!file.isValid()) return false;
    choice.Offer(file.tag(), TagKind::Vorbis);
    return true;
}

bool OfferMp4(TagLib::IOStream* stream, TagChoice& choice) {
    TagLib::MP4::File file(stream, false);
    if (!file.isValid()) return false;
    if (file.hasMP4Tag()) choice.Offer(file.tag(), TagKind::Mp4);
    return true;
}

// Ogg Vorbis, Opus and MP4: the one tag of the file.
template <class File>
bool SetOneTag(TagLib::IOStream* stream, const QString& title, const QString& artist) {
    File file(stream, false);
    if (!file.isValid() || file.readOnly()) return false;
    SetTitleArtist(file.tag(), title, artist);
    return file.save();
}

// A file of any other extension: read and written through its ID3v1 block, which checks the file
// itself.
Result<AudioTags> ReadOther(const Container&, const QString& path) {
    const Result<std::optional<ID3Tag>> id3v1 = ReadID3Tag(path);
    if (!id3v1) return id3v1.failure();
    TagChoice choice;
    if (*id3v1) choice.Offer(**id3v1);
    return choice.result();
}

Failure CheckOther(const Container&, const platform::OpenFile&, const QString& path) {
    const Result<std::optional<ID3Tag>> id3v1 = ReadID3Tag(path);
    if (!id3v1) return id3v1.failure();
    if (!*id3v1) return Failure::OfText(TagsTexts::tr("no ID3v1 tag"));
    return {};
}

Failure WriteOther(const Container&, const QString& copy, const QString& title,
                   const QString& artist, bool*) {
    return WriteID3v1(copy, title, artist, NewBlock::Refuse).failure;
}

Result<AudioTags> ReadTagLib(const Container& container, const QString& path) {
    const QByteArray name = platform::EncodeName(path);
    TagLib::FileStream stream(name.constData(), true);
    TagChoice choice;
    if (!container.offer(&stream, choice)) return NotAudio(container);
    return choice.result();
}

Failure CheckTagLib(const Container& container, const platform::OpenFile&, const QString& path) {
    return ReadTagLib(container, path).failure();
}

Failure WriteTagLib(const Container& container, const QString& copy, const QString& title,
                    const QString& artist, bool*) {
    const QByteArray name = platform::EncodeName(copy);
    TagLib::FileStream stream(name.constData(), false);
    return container.set(&stream, title, artist) ? Failure() : NotWritten();
}

// A container whose tags the tag library reads and writes whole.
Container TagLibContainer(std::array<const char*, 3> extensions, const char* notAudio,
                          bool (*offer)(TagLib::IOStream*, TagChoice&),
                          bool (*set)(TagLib::IOStream*, const QString&, const QString&)) {
    return {extensions, notAudio, true, ReadTagLib, CheckTagLib, WriteTagLib, offer, set};
}

const Container kContainers[] = {
    {{".mp3"},
     QT_TRANSLATE_NOOP("Tags", "not an MP3 audio file"),
     true,
     ReadMpeg,
     CheckMpeg,
     WriteMpeg,
     nullptr,
     nullptr},
    TagLibContainer({".flac"}, QT_TRANSLATE_NOOP("Tags", "not a FLAC audio file"), OfferFlac,
                    SetFlac),
    TagLibContainer({".ogg", ".oga"}, QT_TRANSLATE_NOOP("Tags", "not an Ogg Vorbis audio file"),
                    OfferOgg<TagLib::Ogg::Vorbis::File>, SetOneTag<TagLib::Ogg::Vorbis::File>),
    TagLibContainer({".opus"}, QT_TRANSLATE_NOOP("Tags", "not an Opus audio file"),
                    OfferOgg<TagLib::Ogg::Opus::File>, SetOneTag<TagLib::Ogg::Opus::File>),
    TagLibContainer({".m4a", ".m4b", ".mp4"}, QT_TRANSLATE_NOOP("Tags", "not an MP4 audio file"),
                    OfferMp4, SetOneTag<TagLib::MP4::File>),
    // Last, named by no extension: any other.
    {{},
     QT_TRANSLATE_NOOP("Tags", "not an audio file"),
     false,
     ReadOther,
     CheckOther,
     WriteOther,
     nullptr,
     nullptr},
};

const Container& ContainerOf(const QString& path) {
    const QString extension = GetExtension(GetNamePart(path)).toLower();
    for (const Container& container : kContainers) {
        for (const char* known : container.extensions) {
            if (known && extension == QLatin1String(known)) return container;
        }
    }
    return kContainers[std::size(kContainers) - 1];
}

// Whether the original can take the tags: the failure when it cannot.
Failure CheckWritable(const Container& container, const QString& path) {
    platform::OpenFile file;
    // Opened for writing, so that a file the user may not change is refused as it always was,
    // though its copy could take its place.
    if (Failure failure = file.Open(path, platform::OpenFile::Access::ReadWrite)) return failure;
    if (!file.isRegular()) return Failure::OfErrno(platform::kNotRegularFile);
    return container.check(container, file, path);
}

}  // namespace

QString TagKindName(TagKind kind) {
    switch (kind) {
        case TagKind::Id3v24:
            return QStringLiteral("id3v2.4");
        case TagKind::Id3v23:
            return QStringLiteral("id3v2.3");
        case TagKind::Id3v22:
            return QStringLiteral("id3v2.2");
        case TagKind::Id3v1:
            return QStringLiteral("id3v1");
        case TagKind::Vorbis:
            return QStringLiteral("vorbis");
        case TagKind::Mp4:
            return QStringLiteral("mp4");
        case TagKind::Ape:
            return QStringLiteral("ape");
        case TagKind::None:
            break;
    }
    return QStringLiteral("none");
}

Result<AudioTags> ReadAudioTags(const QString& path) {
    const Container& container = ContainerOf(path);
    if (container.regularOnly) {
        platform::OpenFile file;
        if (Failure failure = file.Open(path, platform::OpenFile::Access::Read)) return failure;
        if (!file.isRegular()) return Failure::OfErrno(platform::kNotRegularFile);
    }
    return container.read(container, path);
}

Result<AudioTags> ReadAudioTags(const platform::ReadOnlyFile& file, const QString& name) {
    const Container& container = ContainerOf(name);
    return container.read(container, platform::DecodeName(file.LibraryName()));
}

Result<QString> NameFromTag(const QString& path, TagOrder order, const QString& separator) {
    const Result<AudioTags> tags = ReadAudioTags(path);
    if (!tags) return tags.failure();
    if (tags->title.isEmpty() || tags->artist.isEmpty()) return QString();
    const QString title = ValueForName(tags->title);
    const QString artist = ValueForName(tags->artist);
    return order == TagOrder::TitleArtist ? title + separator + artist : artist + separator + title;
}

Result<QString> NewNameFromTag(const QString& path, TagOrder order, const QString& separator) {
    const Result<QString> fromTag = NameFromTag(path, order, separator);
    if (!fromTag) return fromTag;
    const QString name = GetNamePart(path);
    return fromTag->isEmpty() ? name : *fromTag + GetExtension(name);
}

TagWriteResult WriteAudioTags(const QString& path, const QString& title, const QString& artist) {
    const Container& container = ContainerOf(path);
    if (Failure failure = CheckWritable(container, path)) return {TagWriteStatus::Failed, failure};

    platform::ReplacementFile copy;
    if (Failure failure = copy.Create(path)) return {TagWriteStatus::Failed, failure};
    bool appended = false;
    if (Failure failure = container.write(container, copy.path(), title, artist, &appended))
        return {TagWriteStatus::Failed, failure};
    if (Failure failure = copy.Commit()) return {TagWriteStatus::Failed, failure};
    return {appended ? TagWriteStatus::Appended : TagWriteStatus::Updated, {}};
}

TagWriteResult WriteTagFromName(const QString& path, TagOrder order, const QString& separator) {
    const auto sides = SplitAtSeparator(StripExtension(GetNamePart(path)), separator);
    if (!sides) return {TagWriteStatus::NoSeparator, {}};
    const QString& title = order == TagOrder::TitleArtist ? sides->left : sides->right;
    const QString& artist = order == TagOrder::TitleArtist ? sides->right : sides->left;
    return WriteAudioTags(path, title, artist);
}
