#pragma once
// The full name of a type as text, namespaces joined by dots
// ("Corvane.Utils.Singletons.JobManager"), as singleton names and logs need it.
#include <string>
#include <string_view>

namespace kiln {
namespace detail {
template <class T>
constexpr std::string_view RawTypeName() {
  // GCC and Clang: "... [with T = ns::Name]" / "... [T = ns::Name]".
  std::string_view p = __PRETTY_FUNCTION__;
  auto start = p.find("T = ") + 4;
  auto end = p.find_first_of(";]", start);
  return p.substr(start, end - start);
}
}  // namespace detail

template <class T>
std::string FullTypeName() {
  std::string raw(detail::RawTypeName<T>());
  std::string out;
  out.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == ':' && i + 1 < raw.size() && raw[i + 1] == ':') {
      out.push_back('.');
      ++i;
    } else {
      out.push_back(raw[i]);
    }
  }
  return out;
}

// The class name without its namespaces.
template <class T>
std::string ShortTypeName() {
  std::string full = FullTypeName<T>();
  auto template_start = full.find('<');
  auto dot = full.rfind('.', template_start == std::string::npos ? std::string::npos : template_start);
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace kiln
