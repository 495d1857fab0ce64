// Little-endian byte reading with bounds checks, and writing, for the pointer file formats.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>

namespace quadrolix {

// A view on bytes whose every read is checked: a read past the end gives std::nullopt (or 0
// for byte(), whose callers have checked the range beforehand).
class ByteReader {
public:
    explicit ByteReader(QByteArrayView data) : m_data(data) {}

    qsizetype size() const { return m_data.size(); }
    QByteArrayView view() const { return m_data; }

    // True when [pos, pos + length) lies inside the data; safe against overflow.
    bool has(qint64 pos, qint64 length) const {
        return pos >= 0 && length >= 0 && pos <= m_data.size() && length <= m_data.size() - pos;
    }

    quint8 byte(qint64 pos) const {
        return has(pos, 1) ? static_cast<quint8>(m_data[static_cast<qsizetype>(pos)]) : 0;
    }
    std::optional<quint16> u16(qint64 pos) const {
        if (!has(pos, 2)) return std::nullopt;
        return static_cast<quint16>(byte(pos) | (byte(pos + 1) << 8));
    }
    std::optional<quint32> u32(qint64 pos) const {
        if (!has(pos, 4)) return std::nullopt;
        return static_cast<quint32>(byte(pos)) | (static_cast<quint32>(byte(pos + 1)) << 8) |
               (static_cast<quint32>(byte(pos + 2)) << 16) |
               (static_cast<quint32>(byte(pos + 3)) << 24);
    }
    std::optional<qint32> i32(qint64 pos) const {
        const auto v = u32(pos);
        if (!v) return std::nullopt;
        return static_cast<qint32>(*v);
    }
    // Four-character chunk name, or an empty view past the end.
    QByteArrayView tag(qint64 pos) const {
        return has(pos, 4) ? m_data.sliced(static_cast<qsizetype>(pos), 4) : QByteArrayView();
    }
    // Caller checks has(pos, length) first.
    ByteReader sub(qint64 pos, qint64 length) const {
        return ByteReader(
            m_data.sliced(static_cast<qsizetype>(pos), static_cast<qsizetype>(length)));
    }

private:
    QByteArrayView m_data;
};

class ByteWriter {
public:
    void u8(int v) { m_out.append(static_cast<char>(v & 0xFF)); }
    void u16(int v) {
        u8(v);
        u8(v >> 8);
    }
    void u32(quint32 v) {
        u8(static_cast<int>(v & 0xFF));
        u8(static_cast<int>((v >> 8) & 0xFF));
        u8(static_cast<int>((v >> 16) & 0xFF));
        u8(static_cast<int>((v >> 24) & 0xFF));
    }
    void i32(qint32 v) { u32(static_cast<quint32>(v)); }
    void tag(const char (&name)[5]) { m_out.append(name, 4); }
    void bytes(QByteArrayView data) { m_out.append(data); }
    qsizetype size() const { return m_out.size(); }
    // Overwrites a 32-bit value written earlier (chunk sizes known only at the end).
    void patch32(qsizetype pos, quint32 v) {
        for (int i = 0; i < 4; ++i)
            m_out[pos + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    QByteArray take() { return std::move(m_out); }

private:
    QByteArray m_out;
};

} // namespace quadrolix
