/*
 * MemoryFile is a byte file held in a vector. The registry maps type ids to reader functions:
 * ReadObject reads an id and calls its reader, and WriteObject writes the id and then the object's
 * fields. Reads take the file's whole remaining piece when it offers one, and otherwise refill
 * buffer_ through Read. Writes collect in buffer_ and go out when it is full and at Close. Each
 * loop stops once status_ leaves kStreamOk.
 */
#include "fonts/ObjectStream.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace qv {

long MemoryFile::Read(void* data, long size) {
  // For example, 10 bytes left and a request of 50 gives 10.
  const size_t count = std::min(static_cast<size_t>(size), bytes_.size() - position_);
  if (count) std::memcpy(data, bytes_.data() + position_, count);
  position_ += count;
  return static_cast<long>(count);
}

std::span<const uint8_t> MemoryFile::ReadPiece() {
  const std::span<const uint8_t> rest(bytes_.data() + position_, bytes_.size() - position_);
  // The whole rest goes out at once; a second call gets an empty span, and Fill then falls back to
  // Read.
  position_ = bytes_.size();
  return rest;
}

long MemoryFile::Write(const void* data, long size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  bytes_.insert(bytes_.end(), bytes, bytes + size);
  return size;
}

namespace {

std::map<uint16_t, StreamReader>& Registry() {
  // Built on first use, so registration works from any start-up code.
  static std::map<uint16_t, StreamReader> registry;
  return registry;
}

}  // namespace

// emplace keeps the first reader when an id is registered twice.
void RegisterStreamType(uint16_t typeId, StreamReader reader) { Registry().emplace(typeId, reader); }

bool IsStreamTypeRegistered(uint16_t typeId) { return Registry().count(typeId) != 0; }

ObjectStream::ObjectStream(ByteFile* file, Direction direction) : file_(file), direction_(direction) {
  if (!file_) status_ = kStreamOpenError;
}

ObjectStream::~ObjectStream() { Close(); }

bool ObjectStream::Fill() {
  // A non-empty piece is read in place, with no copy into buffer_.
  const std::span<const uint8_t> piece = file_->ReadPiece();
  if (!piece.empty()) {
    data_ = piece.data();
    used_ = piece.size();
    position_ = 0;
    return true;
  }
  data_ = buffer_;
  const long got = file_->Read(buffer_, static_cast<long>(kBufferSize));
  if (got < 0) {
    SetStatus(kStreamAccessError);
    return false;
  }
  used_ = static_cast<size_t>(got);
  position_ = 0;
  // Zero bytes means the end of the file, and the read that needed them fails.
  return got > 0;
}

void ObjectStream::ReadBytesAcross(void* data, size_t size) {
  auto* target = static_cast<uint8_t*>(data);
  size_t done = 0;
  while (status_ == kStreamOk && done < size) {
    // A refill happens only once the current piece is used up.
    if (position_ == used_ && !Fill()) {
      SetStatus(kStreamReadError);
      break;
    }
    const size_t count = std::min(size - done, used_ - position_);
    std::memcpy(target + done, data_ + position_, count);
    position_ += count;
    done += count;
  }
  // A read that fails or runs past the end yields zeros for the whole request.
  if (status_ != kStreamOk) std::memset(target, 0, size);
}

void ObjectStream::FlushBuffer() {
  if (used_ == 0 || status_ != kStreamOk) return;
  const long taken = file_->Write(buffer_, static_cast<long>(used_));
  if (taken < 0) {
    SetStatus(kStreamAccessError);
  } else if (static_cast<size_t>(taken) < used_) {
    SetStatus(kStreamWriteError);
  }
  used_ = 0;
}

void ObjectStream::WriteBytesAcross(const void* data, size_t size) {
  const auto* source = static_cast<const uint8_t*>(data);
  while (status_ == kStreamOk && size > 0) {
    // A full buffer is flushed before more is copied; any remainder waits for the next flush or
    // Close.
    if (used_ == kBufferSize) FlushBuffer();
    const size_t count = std::min(size, kBufferSize - used_);
    std::memcpy(buffer_ + used_, source, count);
    used_ += count;
    source += count;
    size -= count;
  }
}

void ObjectStream::WriteWord(int16_t value) {
  const auto bits = static_cast<uint16_t>(value);
  // Low byte first, as the file stores its words.
  const uint8_t bytes[2] = {static_cast<uint8_t>(bits & 0xFF), static_cast<uint8_t>(bits >> 8)};
  WriteBytes(bytes, sizeof bytes);
}

uint8_t ObjectStream::ReadByte() {
  uint8_t value = 0;
  ReadBytes(&value, 1);
  return value;
}

void ObjectStream::WriteByte(uint8_t value) { WriteBytes(&value, 1); }

bool ObjectStream::AtEnd() {
  if (status_ != kStreamOk) return true;
  return position_ == used_ && !Fill();
}

std::unique_ptr<Streamable> ObjectStream::ReadObject() {
  const auto typeId = static_cast<uint16_t>(ReadWord());
  // Id 0 stands for a null object, as WriteObject writes it.
  if (status_ != kStreamOk || typeId == 0) return nullptr;
  const auto entry = Registry().find(typeId);
  if (entry == Registry().end()) {
    SetStatus(kStreamGetError);
    return nullptr;
  }
  auto object = entry->second(*this);
  // An object whose fields ran into an error is not kept.
  if (status_ != kStreamOk) return nullptr;
  return object;
}

void ObjectStream::WriteObject(const Streamable* object) {
  if (!object) {
    WriteWord(0);
    return;
  }
  // An unregistered type is refused, so no id is written that ReadObject could not read back.
  if (!IsStreamTypeRegistered(object->TypeId())) {
    SetStatus(kStreamPutError);
    return;
  }
  WriteWord(static_cast<int16_t>(object->TypeId()));
  object->WriteFields(*this);
}

int16_t ObjectStream::Close() {
  // The destructor calls Close, so an explicit Close followed by destruction flushes only once.
  if (closed_) return status_;
  closed_ = true;
  if (direction_ == Direction::Write && file_) {
    FlushBuffer();
    // Data reaches the file only after this flush; a failure here marks the whole write as failed.
    if (status_ == kStreamOk && !file_->Flush()) SetStatus(kStreamAccessError);
  }
  return status_;
}

}  // namespace qv
