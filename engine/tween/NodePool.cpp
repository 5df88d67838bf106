#include "engine/tween/NodePool.h"

namespace kiln::detail {
namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

// Sizes are rounded up to a multiple of kGrain; larger blocks than kLargest go to the heap.
constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kClasses = kLargest / kGrain;

struct FreeBlock {
  FreeBlock* next;
};
// Plain pointers, so the lists need no destruction at exit: a handle destroyed late
// (a static one) can still give its block back.
thread_local FreeBlock* freeLists[kClasses] = {};

std::size_t ClassOf(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain - 1; }
}  // namespace

void* PoolAllocate(std::size_t bytes) {
  if (!kPooled || bytes == 0 || bytes > kLargest) return ::operator new(bytes);
  FreeBlock*& head = freeLists[ClassOf(bytes)];
  if (FreeBlock* b = head) {
    head = b->next;
    // The next block of this size is handed out soon (tweens are made in bursts) and
    // has usually gone cold on the list: reading its link then would wait on memory.
    // Never an empty list's null: fetching from nowhere can cost a walk of the page tables.
    if (head) __builtin_prefetch(head, 1);
    return b;
  }
  const std::size_t size = (ClassOf(bytes) + 1) * kGrain;
  // A block of a cache line or more starts on a line, so that the fields of a node fall
  // on the lines its layout puts them on: the frame's write then finds a driver's values
  // and setter on one line, where a block at any 16 bytes splits them over two for half
  // the tweens. Pooled blocks are never given back, so no matching delete is needed.
  if (size >= 64) return ::operator new(size, std::align_val_t{64});
  return ::operator new(size);
}

void PoolFree(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  if (!kPooled || bytes == 0 || bytes > kLargest) {
    ::operator delete(block);
    return;
  }
  FreeBlock*& head = freeLists[ClassOf(bytes)];
  auto* b = static_cast<FreeBlock*>(block);
  b->next = head;
  head = b;
}

}  // namespace kiln::detail
