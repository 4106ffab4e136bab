#include "engine/platform/ReservedPages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <utility>

namespace engine {
namespace {

std::size_t WholePages(std::size_t bytes) {
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return (bytes + page - 1) / page * page;
}

// Where the system backs memory by huge pages unasked, one first write would make 2 MB at once.
void SmallPagesOnly(void* at, std::size_t size) { (void)madvise(at, size, MADV_NOHUGEPAGE); }

}  // namespace

ReservedPages::ReservedPages(std::size_t bytes) {
  const std::size_t size = WholePages(bytes);
  if (size == 0) return;
  // No swap is set aside: the pages are the system's to make when written, which is the point.
  void* at = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (at == MAP_FAILED) return;
  SmallPagesOnly(at, size);
  data_ = at;
  size_ = size;
}

ReservedPages::~ReservedPages() { Release(); }

ReservedPages::ReservedPages(ReservedPages&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

ReservedPages& ReservedPages::operator=(ReservedPages&& other) noexcept {
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

bool ReservedPages::Grow(std::size_t bytes) {
  if (bytes <= size_) return true;
  if (data_ == nullptr) {
    *this = ReservedPages(bytes);
    return IsValid();
  }
  const std::size_t size = WholePages(bytes);
  void* at = mremap(data_, size_, size, MREMAP_MAYMOVE);
  if (at == MAP_FAILED) return false;
  SmallPagesOnly(at, size);
  data_ = at;
  size_ = size;
  return true;
}

void ReservedPages::Release() {
  if (data_ != nullptr) munmap(data_, size_);
  data_ = nullptr;
  size_ = 0;
}

}  // namespace engine
