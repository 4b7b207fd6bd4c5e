// The object stream of the font information file: a file read or written
// through a 1024-byte buffer, with a status that sticks at the first error,
// and objects written as a 16-bit type id followed by their fields. No
// Windows here: the file underneath is a ByteFile.
#pragma once

#include <cstdint>
#include <memory>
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
};

// A file held in memory: the font information file between the disk and
// the stream, and the file of the tests, the fuzzer and the benchmark.
class MemoryFile : public ByteFile {
 public:
  MemoryFile() = default;
  explicit MemoryFile(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  long Read(void* data, long size) override;
  long Write(const void* data, long size) override;
  bool Flush() override { return true; }
  // Room for a content whose size is known, taken at once.
  void Reserve(size_t size) { bytes_.reserve(size); }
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

  void ReadBytes(void* data, size_t size);
  void WriteBytes(const void* data, size_t size);
  int16_t ReadWord();
  void WriteWord(int16_t value);
  uint8_t ReadByte();
  void WriteByte(uint8_t value);
  uint32_t ReadLong();
  void WriteLong(uint32_t value);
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
  void FlushBuffer();

  ByteFile* file_;
  Direction direction_;
  int16_t status_ = kStreamOk;
  bool closed_ = false;
  uint8_t buffer_[kBufferSize];
  size_t used_ = 0;      // bytes in the buffer
  size_t position_ = 0;  // next byte to read from the buffer
};

}  // namespace qv
