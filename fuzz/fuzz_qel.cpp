// The escaping of free text both ways.
#include "FuzzInput.h"
#include "core/lib_MenuAdd.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString in = fuzz::Text(data, size);
    const QString encoded = lib_MenuAdd::QelEncodeAA(in);
    // An already encoded text must pass through unchanged, so a caller may encode without knowing
    // whether it was done before.
    fuzz::Require(lib_MenuAdd::QelEncodeAA(encoded) == encoded, "encoding twice changes nothing more");
    fuzz::Require(!encoded.contains(QLatin1Char('+')) && !encoded.contains(QLatin1Char('&')) &&
                      !encoded.contains(QChar(0xFF06)) && !encoded.contains(QLatin1Char('\n')),
                  "encoded text holds no plus, ampersand or line feed");
    // The raw input need not be anything the encoder could make; its result is dropped, as only
    // completing the call matters here.
    lib_MenuAdd::QelDecodeAA(in);
    fuzz::Require(!lib_MenuAdd::QelDecodeAA(encoded).contains(QLatin1Char('&')), "an ampersand comes back full width");
    return 0;
}
