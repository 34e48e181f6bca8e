e2e4 e7e5 g1f3 ;
d2d4 d7d5 c2c4 ;
e2e4 c7c5 ; Sicilian

