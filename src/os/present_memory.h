#pragma once
// An object in memory the system makes present in one call, rather than at
// its first touch of each page: for the machine with its 300 KB screen, whose
// page faults cost a short headless run a tenth of its time.
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace os {

// Page-aligned, zero-filled, present; throws std::bad_alloc.
void* map_present(std::size_t bytes);
void unmap_present(void* at, std::size_t bytes);

template <class T>
struct PresentDelete {
    void operator()(T* object) const {
        object->~T();
        unmap_present(object, sizeof(T));
    }
};

template <class T>
using PresentPtr = std::unique_ptr<T, PresentDelete<T>>;

template <class T, class... Args>
PresentPtr<T> make_present(Args&&... args) {
    void* at = map_present(sizeof(T));
    try {
        return PresentPtr<T>(new (at) T(std::forward<Args>(args)...));
    } catch (...) {
        unmap_present(at, sizeof(T));
        throw;
    }
}

}  // namespace os
