#include "crypto/rsa_key.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>
#include <pugixml.hpp>

#include <span>
#include <vector>

#include "crypto/base64.h"
#include "crypto/openssl.h"

namespace fenmo {
namespace {

using namespace openssl;
using Context = Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;
using Number = Owned<BIGNUM, BN_clear_free>;

struct Field {
  const char* element;
  const char* parameter;
  // Other readers of the form insist on fixed widths. In halves of the modulus; 0 for as short as it goes.
  int halves;
};

constexpr Field fields[] = {
    {"Modulus", OSSL_PKEY_PARAM_RSA_N, 2},
    {"Exponent", OSSL_PKEY_PARAM_RSA_E, 0},
    {"P", OSSL_PKEY_PARAM_RSA_FACTOR1, 1},
    {"Q", OSSL_PKEY_PARAM_RSA_FACTOR2, 1},
    {"DP", OSSL_PKEY_PARAM_RSA_EXPONENT1, 1},
    {"DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2, 1},
    {"InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1, 1},
    {"D", OSSL_PKEY_PARAM_RSA_D, 2},
};

std::span<const Field> FieldsOf(RsaKey::Part part) {
  return std::span(fields).first(part == RsaKey::Part::Public ? 2 : std::size(fields));
}

Bytes Apply(EVP_PKEY* key, auto begin, auto operation, ByteView input, const char* problem) {
  Context context(EVP_PKEY_CTX_new(key, nullptr));
  Bytes output(EVP_PKEY_get_size(key), '\0');
  size_t size = output.size();
  Require(context && begin(context.get()) > 0 &&
              EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) > 0 &&
              operation(context.get(), Out(output), &size, In(input), input.size()) > 0,
          problem);
  output.resize(size);
  return output;
}

}  // namespace

RsaKey::RsaKey(EVP_PKEY* key) : key_(key, EVP_PKEY_free) { Require(key, "the RSA key cannot be made"); }

RsaKey RsaKey::Generate(int bits) { return RsaKey(EVP_RSA_gen(bits)); }

RsaKey RsaKey::FromXml(std::string_view text) {
  constexpr const char* malformed = "the RSA key text is not a complete RSAKeyValue element";
  pugi::xml_document document;
  Require(document.load_buffer(text.data(), text.size()), malformed);
  pugi::xml_node root = document.child("RSAKeyValue");

  Owned<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> builder(OSSL_PARAM_BLD_new());
  std::vector<Number> numbers;
  for (const Field& field : FieldsOf(root.child("D") ? Part::Whole : Part::Public)) {
    Bytes digits = FromBase64(root.child_value(field.element));
    Require(!digits.empty() && digits.size() <= OPENSSL_RSA_MAX_MODULUS_BITS / 8, malformed);
    numbers.emplace_back(BN_bin2bn(In(digits), static_cast<int>(digits.size()), nullptr));
    OSSL_PARAM_BLD_push_BN(builder.get(), field.parameter, numbers.back().get());
  }

  Owned<OSSL_PARAM, OSSL_PARAM_free> parameters(OSSL_PARAM_BLD_to_param(builder.get()));
  Context context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
  EVP_PKEY* key = nullptr;
  Require(EVP_PKEY_fromdata_init(context.get()) > 0 &&
              EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_KEYPAIR, parameters.get()) > 0,
          malformed);
  return RsaKey(key);
}

std::string RsaKey::ToXml(Part part) const {
  std::string elements;
  for (const Field& field : FieldsOf(part)) {
    BIGNUM* found = nullptr;
    Require(EVP_PKEY_get_bn_param(key_.get(), field.parameter, &found), "the RSA key has no private part");
    Number number(found);
    int width = std::max(BN_num_bytes(found), EVP_PKEY_get_size(key_.get()) * field.halves / 2);
    Bytes digits(width, '\0');
    BN_bn2binpad(found, Out(digits), width);
    elements += fmt::format("<{0}>{1}</{0}>", field.element, ToBase64(digits));
  }
  return fmt::format("<RSAKeyValue>{}</RSAKeyValue>", elements);
}

Bytes RsaKey::Encrypt(ByteView plain) const {
  return Apply(key_.get(), EVP_PKEY_encrypt_init, EVP_PKEY_encrypt, plain,
               "the data is too long for the RSA key");
}

Bytes RsaKey::Decrypt(ByteView enciphered) const {
  return Apply(key_.get(), EVP_PKEY_decrypt_init, EVP_PKEY_decrypt, enciphered,
               "the data does not decrypt with this RSA key");
}

}  // namespace fenmo
