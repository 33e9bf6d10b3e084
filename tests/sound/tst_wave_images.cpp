// The three wave images the game embeds: their bytes, their chunk layouts,
// how the resource lookup finds them, and how they decode.
#include "loadedsdl.h"
#include "resourceloader.h"
#include "sounds.h"
#include "wavedecoder.h"

#include <QtEndian>
#include <QtTest>

namespace {

// The length is the value stored in the header, without the pad byte that an odd length is
// followed by.
struct Chunk {
    QByteArray id;
    quint32 length;
    qsizetype body; // offset of the chunk's body in the image
};

// The caller must keep at + 4 within the image; these two readers do no bounds check of their own.
quint32 le32At(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 le16At(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// The chunks of the RIFF form in order, walked independently of the code
// under test.
QList<Chunk> chunksOf(const QByteArray& image)
{
    QList<Chunk> chunks;
    // The end comes from the RIFF length, not from the image size, so bytes after the form are
    // never read as chunks.
    const qsizetype formEnd = 8 + qsizetype(le32At(image, 4));
    // The walk starts after "RIFF", the length and "WAVE", and stops once fewer than 8 bytes
    // remain for a header.
    for (qsizetype at = 12; at + 8 <= formEnd;) {
        const Chunk c{image.mid(at, 4), le32At(image, at + 4), at + 8};
        chunks.append(c);
        // An odd length skips one pad byte: sound 3's 38963-byte "data" is followed by a pad
        // before its "LIST".
        at = c.body + c.length + (c.length % 2);
    }
    return chunks;
}

// Returns the first chunk with that id, or nullptr; the pointer is only valid while `chunks`
// lives.
const Chunk* find(const QList<Chunk>& chunks, const char* id)
{
    for (const Chunk& c : chunks) {
        if (c.id == id)
            return &c;
    }
    return nullptr;
}

// The "data" chunk's own samples as the playback format holds them: 8-bit
// ones scaled up, within a step of rounding.
bool matchesDataChunk(const std::vector<qint16>& decoded, const QByteArray& image, int bits)
{
    const QList<Chunk> chunks = chunksOf(image);
    const Chunk* data = find(chunks, "data");
    // Assumes the image has a "data" chunk. The sample count is the data length divided by bytes
    // per sample: 44624 for sound 1 and 7022 / 2 = 3511 for sound 2.
    if (decoded.size() != data->length / quint32(bits / 8))
        return false;
    for (size_t i = 0; i < decoded.size(); ++i) {
        const qsizetype at = data->body + qsizetype(i) * bits / 8;
        const int expected =
            bits == 8 ? (quint8(image[at]) - 128) * 32767 / 128 : qint16(le16At(image, at));
        if (qAbs(decoded[i] - expected) > 1)
            return false;
    }
    return true;
}

// Sets an environment variable for one test row, whatever way the row ends.
class ScopedVariable {
public:
    // An empty name does nothing, which lets the "no variable set" row use the same code.
    ScopedVariable(const QByteArray& name, const QByteArray& value) : name_(name)
    {
        if (!name_.isEmpty())
            qputenv(name_.constData(), value);
    }
    // Unsets the variable rather than restoring an earlier value, so the variable must be unset
    // before the row starts.
    ~ScopedVariable()
    {
        if (!name_.isEmpty())
            qunsetenv(name_.constData());
    }
    // Not copyable, so each variable is unset exactly once.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    QByteArray name_;
};

} // namespace

class WaveImages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void embeddedImagesAreTheGeneratorsOutput_data();
    void embeddedImagesAreTheGeneratorsOutput();
    void chunkLayout_data();
    void chunkLayout();
    void resourceTypeMatchesWithoutCase_data();
    void resourceTypeMatchesWithoutCase();
    void decodesToTheDataChunksSamplesWhateverTheEnvironment_data();
    void decodesToTheDataChunksSamplesWhateverTheEnvironment();
};

void WaveImages::initTestCase()
{
    // SDL reads this one from the environment, not as a hint: set from the
    // start, as a user's environment would, a limit of 2 would lose sound 1's
    // "data" chunk.
    qputenv("SDL_WAVE_CHUNK_LIMIT", "2");
}

void WaveImages::embeddedImagesAreTheGeneratorsOutput_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("generated");
    QTest::newRow("1 Sound_defeat") << 1 << sounds::defeat();
    QTest::newRow("2 Sound_click") << 2 << sounds::click();
    QTest::newRow("3 Sound_end") << 3 << sounds::end();
}

void WaveImages::embeddedImagesAreTheGeneratorsOutput()
{
    QFETCH(int, id);
    QFETCH(QByteArray, generated);
    // The embedded bytes must equal the generator functions' output byte for byte.
    QCOMPARE(loadCustomResource(u"SOUNDS", id), generated);
}

void WaveImages::chunkLayout_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("imageBytes");
    QTest::addColumn<int>("formBytes");
    QTest::addColumn<QByteArrayList>("order");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("dataBytes");
    // qint64 lets the column hold both -1 and 2147483648, which does not fit in an int.
    QTest::addColumn<qint64>("fact"); // -1: no "fact" chunk
    const QByteArrayList withFact{"fmt ", "fact", "data", "LIST"};
    const QByteArrayList plain{"fmt ", "data"};
    const QByteArrayList factLast{"fmt ", "data", "LIST", "fact"};
    QTest::newRow("1 Sound_defeat") << 1 << 44736 << 44736 << withFact << 8 << 44624 << 44624LL;
    // 7068 image bytes against a 7066-byte form: the two bytes after the form must be zero.
    QTest::newRow("2 Sound_click, two bytes after the form")
        << 2 << 7068 << 7066 << plain << 16 << 7022 << -1LL;
    QTest::newRow("3 Sound_end, odd data, fact holding no sample count")
        << 3 << 39076 << 39076 << factLast << 8 << 38963 << 2147483648LL;
}

void WaveImages::chunkLayout()
{
    QFETCH(int, id);
    QFETCH(int, imageBytes);
    QFETCH(int, formBytes);
    QFETCH(QByteArrayList, order);
    QFETCH(int, bits);
    QFETCH(int, dataBytes);
    QFETCH(qint64, fact);

    const QByteArray image = loadCustomResource(u"SOUNDS", id);
    QCOMPARE(image.size(), imageBytes);
    QCOMPARE(image.left(4), QByteArray("RIFF"));
    QCOMPARE(image.mid(8, 4), QByteArray("WAVE"));
    QCOMPARE(8 + qsizetype(le32At(image, 4)), qsizetype(formBytes));
    // Every byte after the form's end must be zero; where image and form sizes are equal, both
    // sides are empty.
    QCOMPARE(image.mid(formBytes), QByteArray(imageBytes - formBytes, '\0'));

    const QList<Chunk> chunks = chunksOf(image);
    QByteArrayList ids;
    for (const Chunk& c : chunks)
        ids.append(c.id);
    QCOMPARE(ids, order);

    const Chunk* format = find(chunks, "fmt ");
    QCOMPARE(format->length, 16u);
    const qsizetype f = format->body;
    QCOMPARE(le16At(image, f), quint16(1));     // PCM
    QCOMPARE(le16At(image, f + 2), quint16(1)); // mono
    QCOMPARE(le32At(image, f + 4), 22050u);
    // The byte rate is rate times bytes per sample: 22050 for 8-bit, 44100 for 16-bit.
    QCOMPARE(le32At(image, f + 8), quint32(22050 * bits / 8));
    QCOMPARE(le16At(image, f + 12), quint16(bits / 8));
    QCOMPARE(le16At(image, f + 14), quint16(bits));

    const Chunk* data = find(chunks, "data");
    QCOMPARE(data->length, quint32(dataBytes));
    if (dataBytes % 2 != 0)
        QCOMPARE(image[data->body + dataBytes], '\0'); // the pad byte

    const Chunk* factChunk = find(chunks, "fact");
    // A "fact" chunk must be present exactly when the row gives a count of 0 or more.
    QCOMPARE(factChunk != nullptr, fact >= 0);
    if (factChunk != nullptr) {
        QCOMPARE(factChunk->length, 4u);
        QCOMPARE(qint64(le32At(image, factChunk->body)), fact);
    }
    if (const Chunk* list = find(chunks, "LIST")) {
        // 48 = "INFO" (4) + "ISFT" (4) + its length field (4) + the 36 bytes that field gives.
        QCOMPARE(list->length, 48u);
        QCOMPARE(image.mid(list->body, 8), QByteArray("INFOISFT"));
        QCOMPARE(le32At(image, list->body + 8), 36u);
    }
}

void WaveImages::resourceTypeMatchesWithoutCase_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("expectedBytes"); // 0: not found
    // Only type "SOUNDS" in any case with ids 1 to 3 is found; other types, id 0 and id 4 give an
    // empty array.
    QTest::newRow("stored name") << "SOUNDS" << 1 << 44736;
    QTest::newRow("asked in lower case") << "sounds" << 2 << 7068;
    QTest::newRow("mixed case") << "Sounds" << 3 << 39076;
    QTest::newRow("other type") << "WAVE" << 1 << 0;
    QTest::newRow("id 0") << "sounds" << 0 << 0;
    QTest::newRow("id 4") << "sounds" << 4 << 0;
}

void WaveImages::resourceTypeMatchesWithoutCase()
{
    QFETCH(QString, type);
    QFETCH(int, id);
    QFETCH(int, expectedBytes);
    QCOMPARE(loadCustomResource(type, id).size(), qsizetype(expectedBytes));
}

void WaveImages::decodesToTheDataChunksSamplesWhateverTheEnvironment_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("no variable set") << QByteArray() << QByteArray();
    QTest::newRow("fact chunk strict") << QByteArray("SDL_WAVE_FACT_CHUNK") << QByteArray("strict");
    QTest::newRow("fact chunk truncate")
        << QByteArray("SDL_WAVE_FACT_CHUNK") << QByteArray("truncate");
    QTest::newRow("truncation dropframe")
        << QByteArray("SDL_WAVE_TRUNCATION") << QByteArray("dropframe");
    QTest::newRow("truncation verystrict")
        << QByteArray("SDL_WAVE_TRUNCATION") << QByteArray("verystrict");
    QTest::newRow("RIFF size force")
        << QByteArray("SDL_WAVE_RIFF_CHUNK_SIZE") << QByteArray("force");
    QTest::newRow("RIFF size maximum")
        << QByteArray("SDL_WAVE_RIFF_CHUNK_SIZE") << QByteArray("maximum");
}

void WaveImages::decodesToTheDataChunksSamplesWhateverTheEnvironment()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);
    // Set only for this row; the SDL_WAVE_CHUNK_LIMIT from initTestCase also stays set through
    // every row.
    const ScopedVariable hostile(variable, value);
    const struct {
        int id;
        int bits;
        size_t samples;
    } sounds[] = {{1, 8, 44624}, {2, 16, 3511}, {3, 8, 38963}};
    for (const auto& sound : sounds) {
        const QByteArray image = loadCustomResource(u"SOUNDS", sound.id);
        const std::vector<qint16> decoded = decodeWave(loadedSdl(), image);
        QCOMPARE(decoded.size(), sound.samples);
        // Beyond the count, each sample must match the "data" bytes within one step.
        QVERIFY2(matchesDataChunk(decoded, image, sound.bits), "samples differ from \"data\"");
    }
}

QTEST_GUILESS_MAIN(WaveImages)
#include "tst_wave_images.moc"
