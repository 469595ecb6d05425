/*
 * Builds a short-lived self-signed certificate with a fresh P-256 key through OpenSSL, and exports
 * the certificate as PEM text. The shared pointers carry OpenSSL's own free functions, so copies
 * of a Certificate share one object.
 */
#include "devserver/certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "base/error.h"

namespace fenmo {

std::string Certificate::Pem() const {
  std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
  PEM_write_bio_X509(memory.get(), x509.get());
  char* text = nullptr;
  size_t size = BIO_get_mem_data(memory.get(), &text);
  // The text belongs to the memory BIO, so the string copies it before the BIO is freed.
  return {text, size};
}

Certificate MakeLoopbackCertificate() {
  Certificate made{{X509_new(), X509_free}, {EVP_EC_gen("P-256"), EVP_PKEY_free}};
  X509* x509 = made.x509.get();
  constexpr long day = 24 * 60 * 60;
  X509_set_version(x509, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
  // Starting a day in the past tolerates a client whose clock runs behind.
  X509_gmtime_adj(X509_getm_notBefore(x509), -day);
  X509_gmtime_adj(X509_getm_notAfter(x509), 30 * day);
  X509_set_pubkey(x509, made.key.get());

  constexpr unsigned char subject[] = "fenmo-devserver";
  X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC, subject, -1, -1, 0);
  // Issuer equal to subject is what makes it self-signed.
  X509_set_issuer_name(x509, X509_get_subject_name(x509));
  std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> hosts(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"),
      X509_EXTENSION_free);
  // Adds a copy, so hosts still frees its own. Signing comes last because the signature covers
  // every field set above.
  X509_add_ext(x509, hosts.get(), -1);

  if (!X509_sign(x509, made.key.get(), EVP_sha256())) throw Error("cannot make a certificate");
  return made;
}

}  // namespace fenmo
