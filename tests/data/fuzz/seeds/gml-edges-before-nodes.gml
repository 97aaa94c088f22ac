graph [
  directed 1
  edge [ source 2 target 1 graphics [ fill "#FF0000" Line [ point [ x 1 y 2 ] ] ] weight 3 ]
  node [ id 1 label "a" graphics [ x 0 y 0 w 10 h 10 ] ]
  node [ id 2 label "b" graphics [ x "15" y 20 ] ]
]
