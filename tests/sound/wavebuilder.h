#pragma once

#include <QByteArray>
#include <QtEndian>

// Little helpers that lay out RIFF/WAVE bytes by hand, for images the game
// never ships: malformed ones and ones whose "fact" chunk lies.
namespace wavebuilder {

inline QByteArray le16(quint16 v)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(v, bytes.data());
    return bytes;
}

inline QByteArray le32(quint32 v)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(v, bytes.data());
    return bytes;
}

// A chunk whose length field says `length`, whatever the body holds.
inline QByteArray chunkClaiming(const char* id, quint32 length, const QByteArray& body)
{
    QByteArray c = QByteArray(id, 4) + le32(length) + body;
    if (body.size() % 2 != 0)
        c.append('\0');
    return c;
}

inline QByteArray chunk(const char* id, const QByteArray& body)
{
    return chunkClaiming(id, quint32(body.size()), body);
}

inline QByteArray fmt(quint16 formatTag, quint16 channels, quint32 rate, quint16 bits)
{
    const quint16 blockAlign = quint16(channels * bits / 8);
    return chunk("fmt ", le16(formatTag) + le16(channels) + le32(rate) + le32(rate * blockAlign) +
                             le16(blockAlign) + le16(bits));
}

inline QByteArray pcm8Mono(quint32 rate = 22050)
{
    return fmt(1, 1, rate, 8);
}

inline QByteArray riff(const QByteArray& chunks)
{
    return QByteArray("RIFF") + le32(quint32(4 + chunks.size())) + QByteArray("WAVE") + chunks;
}

// `count` 8-bit samples of a rising ramp, never silent.
inline QByteArray ramp8(int count)
{
    QByteArray samples(count, '\0');
    for (int i = 0; i < count; ++i)
        samples[i] = char(i % 200 + 28);
    return samples;
}

} // namespace wavebuilder
