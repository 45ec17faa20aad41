#include "filters.h"

#include "cipher/encryption.h"
#include "platform.h"

namespace homophon::cli {

void CleanFilter::append(std::string_view text, std::string& out) {
    appendCleaned(text, options_, out);
}

void GroupFilter::append(std::string_view text, std::string& out) {
    blocks_.append(text, out);
}

void EncryptFilter::append(std::string_view text, std::string& out) {
    cleaned_.clear();
    appendCleaned(text, options_, cleaned_);
    appendCiphertext(cleaned_, codes_, random_, out);
}

void DecryptFilter::append(std::string_view text, std::string& out) {
    const std::size_t before = out.size();
    decoder_.append(text, out);
    groups_ += out.size() - before;
}

void streamThrough(InputReader& input, TextFilter& filter, OutputWriter& output) {
    std::string text;
    std::string result;
    bool more = true;
    while (more) {
        more = input.read(text);
        result.clear();
        filter.append(text, result);
        output.write(result);
    }
    output.endLine();
}

void streamStandardInput(Encoding encoding, TextFilter& filter) {
    useAsBinaryStream(stdin);
    useAsBinaryStream(stdout);
    InputReader input(stdin, encoding);
    OutputWriter output(stdout, encoding);
    streamThrough(input, filter, output);
}

}  // namespace homophon::cli
