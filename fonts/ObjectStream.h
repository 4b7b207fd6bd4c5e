// The object stream of the font information file: a file read or written
// through a 1024-byte buffer (or read where its bytes lie, when the file
// holds them in memory), with a status that sticks at the first error,
// and objects written as a 16-bit type id followed by their fields. No
// Windows here: the file underneath is a ByteFile.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qv {

// 0 while all is well; once not 0 every further write is ignored and every
// further read yields zero bytes.
enum StreamStatus : int16_t {
  kStreamOk = 0,
  kStreamAccessError = -1,  // a read or write of the system failed
  kStreamOpenError = -2,    // the file cannot be opened, created or put in place
  kStreamReadError = -3,    // read past the end of the file
  kStreamWriteError = -4,   // the disk took fewer bytes than were written
  kStreamGetError = -5,     // a type id that names no registered type was read
  kStreamPutError = -6,     // an object of an unregistered type was to be written
  kStreamBadContent = -7,   // registered objects that do not make what was asked for
};

// The file under a stream.
class ByteFile {
 public:
  virtual ~ByteFile() = default;
  // Bytes read (fewer at the end of the file), or -1 when the read failed.
  virtual long Read(void* data, long size) = 0;
  // Bytes taken, or -1 when the write failed.
  virtual long Write(const void* data, long size) = 0;
  // Puts everything written on the disk; false when that failed.
  virtual bool Flush() = 0;
  // The next bytes, as many as the file has at hand, where it keeps them
  // until the next call: the stream reads them there instead of copying
  // them through its buffer. Empty when it has none at hand; the stream
  // then calls Read, which tells the end of the file or an error.
  virtual std::span<const uint8_t> ReadPiece() { return {}; }
};

// A file held in memory: the file of the tests, the fuzzer and the
// benchmark.
class MemoryFile : public ByteFile {
 public:
  MemoryFile() = default;
  explicit MemoryFile(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  long Read(void* data, long size) override;
  long Write(const void* data, long size) override;
  bool Flush() override { return true; }
  std::span<const uint8_t> ReadPiece() override;
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
  size_t position_ = 0;
};

class ObjectStream;

// An object that can go through the stream: its type is registered with a
// reader, and it writes its own fields.
class Streamable {
 public:
  virtual ~Streamable() = default;
  virtual uint16_t TypeId() const = 0;
  virtual void WriteFields(ObjectStream& stream) const = 0;
};

// Builds an object from the fields that follow its type id.
using StreamReader = std::unique_ptr<Streamable> (*)(ObjectStream& stream);
// Registers a type once; registering it again changes nothing.
void RegisterStreamType(uint16_t typeId, StreamReader reader);
bool IsStreamTypeRegistered(uint16_t typeId);

class ObjectStream {
 public:
  static constexpr size_t kBufferSize = 1024;
  enum class Direction { Read, Write };

  // The file may be null: the stream then starts with kStreamOpenError.
  ObjectStream(ByteFile* file, Direction direction);
  ~ObjectStream();
  ObjectStream(const ObjectStream&) = delete;
  ObjectStream& operator=(const ObjectStream&) = delete;

  int16_t Status() const { return status_; }
  void SetStatus(int16_t status) {
    if (status_ == kStreamOk) status_ = status;
  }

  // Inline while the bytes are at hand (or the room, for a write), which
  // is every call but the few that cross the end of a buffer: a large file
  // is a loop of small reads and writes.
  void ReadBytes(void* data, size_t size) {
    if (status_ == kStreamOk && size <= used_ - position_) {
      std::memcpy(data, data_ + position_, size);
      position_ += size;
      return;
    }
    ReadBytesAcross(data, size);
  }
  void WriteBytes(const void* data, size_t size) {
    if (status_ == kStreamOk && size <= kBufferSize - used_) {
      std::memcpy(buffer_ + used_, data, size);
      used_ += size;
      return;
    }
    WriteBytesAcross(data, size);
  }
  // The next size bytes where they lie, when they are at hand (the caller
  // reads them there, before any other read); otherwise they are copied
  // into spare, which answers, as ReadBytes would.
  const uint8_t* ReadInPlace(uint8_t* spare, size_t size) {
    if (status_ == kStreamOk && size <= used_ - position_) {
      const uint8_t* at = data_ + position_;
      position_ += size;
      return at;
    }
    ReadBytesAcross(spare, size);
    return spare;
  }
  int16_t ReadWord() {
    uint8_t bytes[2];
    ReadBytes(bytes, sizeof bytes);
    return static_cast<int16_t>(bytes[0] | (bytes[1] << 8));
  }
  void WriteWord(int16_t value);
  uint8_t ReadByte();
  void WriteByte(uint8_t value);
  // Reading: true when the file has no byte left (or the stream failed).
  bool AtEnd();

  // Null for type id 0, for an unregistered id (status kStreamGetError) and
  // after an error.
  std::unique_ptr<Streamable> ReadObject();
  // Null writes the type id 0 alone.
  void WriteObject(const Streamable* object);

  // Writes what is still buffered and puts it on the disk; answers the
  // status, which a failure there sets as well.
  int16_t Close();

 private:
  bool Fill();
  void ReadBytesAcross(void* data, size_t size);
  void WriteBytesAcross(const void* data, size_t size);
  void FlushBuffer();

  ByteFile* file_;
  Direction direction_;
  int16_t status_ = kStreamOk;
  bool closed_ = false;
  uint8_t buffer_[kBufferSize];
  const uint8_t* data_ = buffer_;  // what is read: the buffer, or a piece of the file
  size_t used_ = 0;                // bytes there
  size_t position_ = 0;            // next byte to read there
};

}  // namespace qv
