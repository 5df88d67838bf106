#pragma once
// Internals of the tweening library: the storage of tween nodes (with their shared
// control blocks) and of value drivers. Tweens that end are replaced all the time, so a
// block freed by one is kept on a free list of its size and handed to the next tween of
// that size, instead of going back to the general heap: the churn of starting and
// ending tweens costs no heap calls once the lists are warm, and a new tween lands in
// memory a dead one has just warmed. Blocks are never given back; the lists only hold
// as many as were once alive together. The lists belong to the thread, as tweens do.
//
// Under the address sanitizer every block goes to the heap, so that a use after free
// is still caught.
#include <cstddef>
#include <new>

namespace kiln::detail {

void* PoolAllocate(std::size_t bytes);
void PoolFree(void* block, std::size_t bytes) noexcept;

// An allocator over the pool, for std::allocate_shared.
template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}  // NOLINT: rebinding is implicit
  T* allocate(std::size_t n) { return static_cast<T*>(PoolAllocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { PoolFree(p, n * sizeof(T)); }
  template <class U>
  friend bool operator==(const PoolAllocator&, const PoolAllocator<U>&) noexcept {
    return true;
  }
};

}  // namespace kiln::detail
