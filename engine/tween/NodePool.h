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
#include <memory>
#include <new>
#include <utility>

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

// The owners of nodes (the manager's list of roots, a sequence's elements) and the
// handles' weak references. Their counts are plain, not atomic: a node and every handle
// to it stay on the thread that made them, as the pool's lists do, and this standard
// library otherwise makes each handle copied, locked or let go a locked instruction,
// which building a sequence does a dozen times over.
#if defined(__GLIBCXX__)
template <class T>
using NodeRef = std::__shared_ptr<T, __gnu_cxx::_S_single>;
template <class T>
using NodeWeak = std::__weak_ptr<T, __gnu_cxx::_S_single>;
// A node and its count in one block of the pool.
template <class T, class... Args>
NodeRef<T> NewNode(Args&&... args) {
  return std::__allocate_shared<T, __gnu_cxx::_S_single>(PoolAllocator<T>(), std::forward<Args>(args)...);
}
#else
template <class T>
using NodeRef = std::shared_ptr<T>;
template <class T>
using NodeWeak = std::weak_ptr<T>;
template <class T, class... Args>
NodeRef<T> NewNode(Args&&... args) {
  return std::allocate_shared<T>(PoolAllocator<T>(), std::forward<Args>(args)...);
}
#endif

}  // namespace kiln::detail
