#include "record/input_fields.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {

template <auto M>
int16_t& int_at(InputRecord& r) {
    return r.*M;
}
template <auto M>
float& real_at(InputRecord& r) {
    return r.*M;
}
template <auto M>
float* series_at(InputRecord& r) {
    return r.*M;
}
template <auto M>
char* text_at(InputRecord& r) {
    return r.*M;
}
template <auto M>
constexpr std::size_t kCapacity = sizeof(InputRecord{}.*M);

template <auto M>
constexpr InputField integer(const char* name, const char* unit, const char* shown, const char* read) {
    return {name, FieldKind::integer, 0, shown, read, unit, int_at<M>};
}
template <auto M>
constexpr InputField real(const char* name, const char* unit, const char* shown, const char* read) {
    return {name, FieldKind::real, 0, shown, read, unit, nullptr, real_at<M>};
}
template <auto M>
constexpr InputField word(const char* name) {
    return {name, FieldKind::word, kCapacity<M>, "%7s", "%7s", "", nullptr, nullptr, nullptr, text_at<M>};
}
template <auto M>
constexpr InputField count(const char* name) {
    return {name, FieldKind::count, 0, "", "%2i", "", int_at<M>};
}
template <auto Count, auto Values>
constexpr InputField series(const char* name, const char* unit, const char* read) {
    return {name, FieldKind::series, kSeriesSize, "%6.3f", read, unit, int_at<Count>, nullptr, series_at<Values>};
}

using R = InputRecord;

constexpr std::array kFields = {
    integer<&R::DKGEW>("DKGEW", "mm", "%4.2i", "%8i"),
    real<&R::DREHMS>("DREHMS", "Nm", "%4.2f", "%8f"),
    real<&R::MY>("MY", "", "%4.2f", "%8f"),
    word<&R::WEMAT>("WEMAT"),
    real<&R::DWELLE>("DWELLE", "mm", "%4.2f", "%8f"),
    real<&R::WPZUL>("WPZUL", "N/mm²", "%4.2f", "%8f"),
    real<&R::WELMODUL>("WELMODUL", "N/mm²", "%6.2f", "%8f"),
    word<&R::KLMAT>("KLMAT"),
    real<&R::BKHOEHE>("BKHOEHE", "mm", "%4.2f", "%8f"),
    real<&R::KLWINKEL>("KLWINKEL", "degrees", "%4.2f", "%8f"),
    real<&R::KPZUL>("KPZUL", "N/mm²", "%4.2f", "%8f"),
    real<&R::KEMODUL>("KEMODUL", "N/mm²", "%4.2f", "%8f"),
    real<&R::L1>("L1", "mm", "%4.2f", "%7f"),
    real<&R::B>("B", "mm", "%4.2f", "%8f"),
    word<&R::KLM25>("KLM25"),
    real<&R::KL25ZUL>("KL25ZUL", "N/mm²", "%4.2f", "%8f"),
    real<&R::L2>("L2", "mm", "%4.2f", "%8f"),
    real<&R::H>("H", "mm", "%4.2f", "%8f"),
    count<&R::ZAHLM>("ZAHLM"),
    series<&R::ZAHLM, &R::MOM>("MOM", "Nm", "%4f"),
    count<&R::ZAHL1>("ZAHL1"),
    series<&R::ZAHL1, &R::KL1>("KL1", "Nm", "%6f"),
    count<&R::ZAHL2>("ZAHL2"),
    series<&R::ZAHL2, &R::KL2>("KL2", "Nm", "%6f"),
    count<&R::ZAHL3>("ZAHL3"),
    series<&R::ZAHL3, &R::KL3>("KL3", "Nm", "%6f"),
    count<&R::ZAHL4>("ZAHL4"),
    series<&R::ZAHL4, &R::KL4>("KL4", "Nm", "%6f"),
    count<&R::ZAHL5>("ZAHL5"),
    series<&R::ZAHL5, &R::KL5>("KL5", "Nm", "%6f"),
    InputField{"KOMMENTAR", FieldKind::comment, kCapacity<&R::KOMMENTAR>, "%s", "%[A-Za-zäöüÄÖÜß0-9.,-+*/ ]", "",
               nullptr, nullptr, nullptr, text_at<&R::KOMMENTAR>},
};

}  // namespace

std::span<const InputField> input_fields() { return kFields; }

const InputField* find_input_field(std::string_view name) {
    for (const InputField& f : kFields)
        if (name == f.name) return &f;
    return nullptr;
}

const InputField& input_field(std::string_view name) {
    const InputField* f = find_input_field(name);
    if (!f) throw std::logic_error("no input field " + std::string(name));
    return *f;
}

bool is_comment_char(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    // . , - + * / blank, then ä ö ü Ä Ö Ü ß in code page 437
    constexpr std::string_view kOthers = ".,-+*/ \x84\x94\x81\x8E\x99\x9A\xE1";
    return kOthers.find(static_cast<char>(c)) != std::string_view::npos;
}
