' SHA256$ and HMAC$ against published test vectors (FIPS 180-2, RFC 4231).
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
' Message lengths around the 64-byte block and its padding boundary (55, 56, 64),
' the two-block FIPS message, and UTF-8 text hashed as its bytes.
PRINT SHA256$(STRING$(55, "a"))   ' expect: 9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318
PRINT SHA256$(STRING$(56, "a"))   ' expect: b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a
PRINT SHA256$(STRING$(64, "a"))   ' expect: ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb
PRINT SHA256$("abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu")   ' expect: cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1
PRINT SHA256$("é")                ' expect: 4a99557e4033c3539de2eb65472017cad5f9557f7a0625a09f1c3f6e2ba69c4c
' RFC 4231 cases 1, 3, 4 and 7; an empty key and text; Base64 of case 2.
PRINT HMAC$(STRING$(20, 11), "Hi There")   ' expect: b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7
' STRING$ of a code above 127 gives its UTF-8 form, so the byte fills are arrays.
DIM d(1 TO 50)
FOR i = 1 TO 50
  d(i) = 221
NEXT i
PRINT HMAC$(BYTES$(k, 20), BYTES$(d, 50))   ' expect: 773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe
DIM k4(1 TO 25)
FOR i = 1 TO 25
  k4(i) = i
NEXT i
FOR i = 1 TO 50
  d(i) = 205
NEXT i
PRINT HMAC$(BYTES$(k4, 25), BYTES$(d, 50))   ' expect: 82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b
PRINT HMAC$(BYTES$(k, 131), "This is a test using a larger than block-size key and a larger than block-size data. The key needs to be hashed before being used by the HMAC algorithm.")   ' expect: 9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2
' A key of exactly one block is used as it is; one byte more and it is hashed first.
PRINT HMAC$(STRING$(64, "k"), "text")   ' expect: 0414bb1d8c0c4556cdb2028727b16610ae377b1a194b6db1f853d4297f2329bc
PRINT HMAC$(STRING$(65, "k"), "text")   ' expect: 5b69580123e3d7e788b7e8352ac37a3247b911c5ec0837147b74109a6382d3f5
PRINT HMAC$("", "")               ' expect: b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad
PRINT HMAC$("Jefe", "what do ya want for nothing?", "base64")   ' expect: W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=
TRY
  PRINT SHA256$("x", "b64")
CATCH
  PRINT ERR$                   ' expect: SHA256$: the form is "hex" or "base64", not "b64"
END TRY
