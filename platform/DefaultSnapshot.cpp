// How a ToolHelp object made without a snapshot takes one: the live system,
// unless a test has set another way. Kept apart from the walks, which build
// without Windows.
#include "platform/LiveSnapshot.h"
#include "platform/ToolHelp.h"

namespace qv {

namespace {

SnapshotFactory& CurrentFactory() {
  static SnapshotFactory factory = &TakeLiveSnapshot;
  return factory;
}

}  // namespace

SnapshotFactory SetSnapshotFactory(SnapshotFactory factory) {
  SnapshotFactory previous = std::move(CurrentFactory());
  CurrentFactory() = std::move(factory);
  return previous;
}

ToolHelp::ToolHelp() : snapshot_(CurrentFactory()()) {}

}  // namespace qv
