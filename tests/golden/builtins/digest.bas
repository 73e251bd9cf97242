' SHA256$ and HMAC$ against published test vectors (FIPS 180-2, RFC 4231).
' skip: the SHA-256 library comes with the mbed TLS set-up step; drop this line when the build has it
PRINT SHA256$("")          ' expect: e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855
PRINT SHA256$("abc")       ' expect: ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad
PRINT SHA256$("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")   ' expect: 248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1
PRINT SHA256$("", "base64")   ' expect: 47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=
PRINT SHA256$("abc", "HEX") = SHA256$("abc")   ' expect:  1
PRINT HMAC$("Jefe", "what do ya want for nothing?")   ' expect: 5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843
DIM k(1 TO 131)
FOR i = 1 TO 131
  k(i) = 170
NEXT i
PRINT HMAC$(BYTES$(k, 131), "Test Using Larger Than Block-Size Key - Hash Key First")   ' expect: 60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54
TRY
  PRINT SHA256$("x", "b64")
CATCH
  PRINT ERR$                   ' expect: SHA256$: the form is "hex" or "base64", not "b64"
END TRY
